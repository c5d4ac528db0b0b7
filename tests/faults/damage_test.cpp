// Files of the data folder that are found damaged: the player is told, and the old file is kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/crypto.h"
#include "base/files.h"
#include "faults/kept.h"
#include "support/game/walks.h"

namespace faults {
namespace {

using support::GameDriver;
using support::Network;

constexpr char kSignInUnopened[] = "Your sign-in could not be opened";
constexpr char kSavesDamaged[] = "Your saved progress was damaged";

// Offline, with the device's id in the protected store, as on a player's own machine.
class Damaged : public testing::Test {
 protected:
  Damaged() {
    game.frame_time = 0.1s;
    WinNextLevel(game);
    game.Quit();
  }

  std::string PathOf(const std::string& name) const { return game.DataFolder() + "/" + name; }

  // Told nothing more, the player finds the one level solved.
  void StartAgainAndFindTheWin(const std::string& notice) {
    const Sightings told(game, notice);
    game.Start();
    game.RunFor(6s);
    EXPECT_EQ(told.count, 0) << notice;
    EXPECT_EQ(LevelsSolved(game), 1);
    game.Quit();
  }

  GameDriver game{{.network = Network::kOffline, .device_id = ""}};
};

TEST_F(Damaged, KeyMakesANewGuestTillTheRightKeyBringsThePlayerBack) {
  const std::string key = base::ReadFile(PathOf("secrets.key")).value();
  base::ReplaceFile(PathOf("secrets.key"), base::RandomBytes(key.size()));
  game.Start();
  game.RunUntilShown(kSignInUnopened);
  EXPECT_EQ(LevelsSolved(game), 0);
  game.Quit();

  base::ReplaceFile(PathOf("secrets.key"), key);
  StartAgainAndFindTheWin(kSignInUnopened);
}

TEST_F(Damaged, DatabaseIsKeptAsideAndANewOneTakesTheNextWin) {
  const std::string garbage(8192, 'x');
  for (const char* log : {"-wal", "-shm"}) std::filesystem::remove(PathOf("TAZU.db") + log);
  base::ReplaceFile(PathOf("TAZU.db"), garbage);
  game.Start();
  game.RunUntilShown(kSavesDamaged);
  EXPECT_EQ(base::ReadFile(PathOf("TAZU.db.damaged")), garbage);
  game.RunUntil([&] { return !game.Shows(kSavesDamaged); });
  WinNextLevel(game);
  game.Quit();
  StartAgainAndFindTheWin(kSavesDamaged);
}

// The login that follows a drop empties the toast queue; what waited in it is still told.
TEST(DamagedBoth, AreEachToldThoughTheConnectionDropsBetween) {
  GameDriver game({.device_id = ""});
  game.Quit();
  const std::string folder = game.DataFolder();
  base::ReplaceFile(folder + "/secrets.key", base::RandomBytes(32));
  for (const char* log : {"-wal", "-shm"}) std::filesystem::remove(folder + "/TAZU.db" + log);
  base::ReplaceFile(folder + "/TAZU.db", std::string(8192, 'x'));
  game.Start();
  game.RunUntilShown(kSignInUnopened);
  game.network.SetReachable(false);
  game.RunFor(0.5s);
  game.network.SetReachable(true);
  game.RunUntilShown(kSavesDamaged, 15s);
}

}  // namespace
}  // namespace faults
