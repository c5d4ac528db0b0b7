// The game, with its local server, is killed again and again while it wins and saves levels.
// Each repetition kills it at other moments: for 200 kills, run with --gtest_repeat=25.
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "faults/kept.h"
#include "support/child_process.h"
#include "support/game/board.h"
#include "support/game/walks.h"
#include "support/temp_folder.h"

namespace faults {
namespace {

using support::ChildProcess;
using support::GameDriver;
using support::GameSetup;
using support::Network;

constexpr int kKills = 8;
constexpr int kRounds = 4;  // More than it lives to see.
// About as long as each of the steps below takes.
constexpr int kLongestDelayInMicroseconds = 25'000;

// What the game tells of itself. The player has seen a win or a save by the time it is told.
enum Step : char { kStarting, kAboutToWin, kWon, kAboutToSave, kSaved };

void WinALevel(GameDriver& game, const ChildProcess::Tell& tell) {
  WalkToLevelMap(game, 0);
  WalkIntoLevel(game);
  PlaceAnswer(game);
  game.Tap("Play");
  tell(kAboutToWin);
  game.RunUntilShown("Up next:");
  tell(kWon);
}

void SaveALevel(GameDriver& game, int variant, const ChildProcess::Tell& tell) {
  MakeLevel(game, variant);
  game.RunUntil([&] { return game.CanTap("Save") && game.TextOf("Toast").empty(); });
  tell(kAboutToSave);
  game.Tap("Save");
  game.RunUntilShown("Level has been saved");
  tell(kSaved);
}

void PlayOn(const GameSetup& setup, bool online, int day, const ChildProcess::Tell& tell) {
  tell(kStarting);
  GameDriver game(setup);
  game.frame_time = 0.1s;
  game.network.SetReachable(online);
  game.Skip(day * 24h);  // Lives that were lost with a kill come back.
  for (int round = 0; round < kRounds; ++round) {
    WinALevel(game, tell);
    WalkHome(game);
    SaveALevel(game, day * kRounds + round, tell);
    WalkHome(game);
  }
}

TEST(Kills, LoseNoWinAndNoSavedLevel) {
  static std::mt19937 chance;
  const support::TempFolder folder;
  int solved = 0;
  int saved = 0;
  for (int kill = 1; kill <= kKills; ++kill) {
    SCOPED_TRACE(testing::Message() << "Kill " << kill);
    GameSetup setup{.folder = folder.path()};
    const bool online = chance() % 2;
    ChildProcess child([&](const auto& tell) { PlayOn(setup, online, kill, tell); });
    std::map<char, int> told;
    for (int steps = 1 + chance() % 5; steps > 0; --steps) ++told[child.Hear().value()];
    std::this_thread::sleep_for(std::chrono::microseconds(chance() % kLongestDelayInMicroseconds));
    ASSERT_TRUE(child.Kill());
    while (const auto step = child.Hear()) ++told[*step];

    // Offline first, so that the server cannot make up for what the device has lost.
    setup.network = Network::kOffline;
    GameDriver game(setup);
    game.RunFor(1s);
    EXPECT_GE(LevelsSolved(game), solved + told[kWon]);
    EXPECT_LE(LevelsSolved(game), solved + told[kAboutToWin]);

    game.network.SetReachable(true);
    game.RunFor(1s);
    game.Tap("My Levels");
    game.RunFor(1s);
    EXPECT_EQ(LevelsAwaitingUpload(), 0);
    EXPECT_GE(LevelsListed(), saved + told[kSaved]);
    EXPECT_LE(LevelsListed(), saved + told[kAboutToSave]) << "A level was published twice.";
    saved = LevelsListed();
    WalkHome(game);
    solved = LevelsSolved(game);
  }
}

}  // namespace
}  // namespace faults
