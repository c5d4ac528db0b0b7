// A data folder that takes no more writes.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "base/files.h"
#include "faults/kept.h"
#include "hub/guest.h"
#include "support/child_process.h"
#include "support/game/board.h"
#include "support/game/walks.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace faults {
namespace {

namespace fs = std::filesystem;
using support::ChildProcess;
using support::GameDriver;
using support::GameSetup;
using support::Network;

// While it lives, no file of this process takes another byte.
class FullDisk {
 public:
  explicit FullDisk(const std::string&) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit nothing{0, before_.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

// While it lives, the folder is read-only to this thread and those it starts, even for root.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) { AllowWriting(false); }
  ~ReadOnlyFolder() { AllowWriting(true); }

 private:
  void AllowWriting(bool allowed) const {
    const auto change = allowed ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder_, fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      fs::permissions(entry, fs::perms::owner_write, change);
    }

    __user_cap_header_struct self{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &self, rights);
    rights->effective = rights->permitted & ~(allowed ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
    syscall(SYS_capset, &self, rights);
  }

  std::string folder_;
};

constexpr char kProgressNotKept[] = "Your progress could not be saved on this device.";

template <class Fault>
class Disk : public testing::Test {};

using Faults = testing::Types<FullDisk, ReadOnlyFolder>;
TYPED_TEST_SUITE(Disk, Faults);

TYPED_TEST(Disk, ThatTakesNothingMoreKeepsWhatItHasAndTheGamePlayable) {
  GameDriver game;
  game.frame_time = 0.1s;
  game.network.SetReachable(false);
  WinNextLevel(game);
  MakeLevel(game);
  game.Tap("Save");
  game.Quit();
  game.setup.network = Network::kOffline;
  {
    const TypeParam fault(game.DataFolder());
    const Sightings told(game, kProgressNotKept);
    game.Start();
    game.RunFor(1s);
    EXPECT_EQ(LevelsSolved(game), 1);
    EXPECT_EQ(LevelsAwaitingUpload(), 1);
    WalkToLevelMap(game, 0);
    WalkIntoLevel(game);
    WinLevel(game);
    game.RunUntil([&] { return told.count > 0 && !game.Shows(kProgressNotKept); });
    WalkHome(game);
    WinNextLevel(game);
    EXPECT_EQ(told.count, 1) << "Said once a run, whatever could not be kept.";

    game.network.SetReachable(true);
    game.RunFor(2s);
    MakeLevel(game, 1);
    game.network.SetReachable(false);
    game.Tap("Save");
    game.RunFor(1s);
    EXPECT_TRUE(game.CanTap("Save")) << "A level that could not be kept stays on the board.";
    EXPECT_FALSE(game.Shows("Level has been saved"));
    game.Quit();
  }

  game.setup.network = Network::kGuest;
  game.Start();
  game.RunFor(1s);
  EXPECT_GE(LevelsSolved(game), 1);
  game.Tap("My Levels");
  game.RunFor(1s);
  EXPECT_EQ(LevelsListed(), 1);
}

TYPED_TEST(Disk, ThatNeverTookAnythingStillLetsANewPlayerWin) {
  GameDriver game({.network = Network::kOffline, .seasoned = false});
  game.frame_time = 0.1s;
  game.Quit();
  fs::remove_all(game.DataFolder());
  fs::create_directory(game.DataFolder());

  const TypeParam fault(game.DataFolder());
  const Sightings told(game, kProgressNotKept);
  game.Start();
  game.RunUntil([&] { return told.count > 0; }, 10s);
  WinNextLevel(game);
  EXPECT_EQ(LevelsSolved(game), 1);
  game.RunFor(4s);
  EXPECT_EQ(told.count, 1);
  game.Quit();
}

TEST(DataFolder, ThatCannotBeMadeIsToldAndTheGamePlays) {
  GameDriver game({.network = Network::kOffline});
  game.frame_time = 0.1s;
  game.Quit();
  fs::remove_all(game.DataFolder());
  base::ReplaceFile(game.DataFolder(), "A file stands where the folder would go.");
  const Sightings told(game, kProgressNotKept);
  game.Start();
  game.RunUntil([&] { return told.count > 0; });
  WinNextLevel(game);
  EXPECT_EQ(LevelsSolved(game), 1);
  game.RunFor(4s);
  EXPECT_EQ(told.count, 1);
  game.Quit();
}

// The folder of another device, brought over whole: the id given holds, and so does its guest.
TYPED_TEST(Disk, ThatCameFromAnotherDeviceSignsInTheGivenDevicesGuest) {
  GameDriver game;
  game.RunFor(1s);
  game.Quit();
  const std::string before = game.DataFolder();
  game.setup.device_id = "fedcba9876543210";
  fs::copy(before, game.DataFolder(), fs::copy_options::recursive);
  {
    const TypeParam fault(game.DataFolder());
    game.Start();
    game.RunFor(2s);
    EXPECT_EQ(hub::Hub().CurrentUser()->FriendId(), hub::DeviceGuestUserId());
    game.Quit();
  }
}

// A kill leaves the database as it was in play, with its newest rows not yet folded into the file.
TYPED_TEST(Disk, ThatFollowsAKillStillHoldsEveryWin) {
  const support::TempFolder folder;
  const GameSetup setup{.network = Network::kOffline, .folder = folder.path()};
  ChildProcess child([&](const ChildProcess::Tell& tell) {
    GameDriver game(setup);
    game.frame_time = 0.1s;
    WinNextLevel(game);
    WinNextLevel(game);
    tell('w');
  });
  ASSERT_EQ(child.Hear(), 'w');
  ASSERT_TRUE(child.Kill());

  std::string device;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    if (entry.path().filename().string().starts_with("device-")) device = entry.path();
  }
  ASSERT_FALSE(device.empty());
  const TypeParam fault(device);
  GameDriver game(setup);
  game.RunFor(1s);
  EXPECT_EQ(LevelsSolved(game), 2);
  game.Quit();
}

// A table of the saves' database damaged inside, as a bad sector or another program could leave
// it: the player hears of the damage once, and not again as a save that it stops.
TEST(DamagedTable, IsToldOnceForEverySaveThatItStops) {
  GameDriver game({.network = Network::kOffline});
  game.frame_time = 0.1s;
  WinNextLevel(game);
  game.Quit();
  const std::string path = game.DataFolder() + "/TAZU.db";
  {
    SQLite::Database database(path, SQLite::OPEN_READWRITE);
    const int page = database.execAndGet("pragma page_size").getInt();
    const int root =
        database.execAndGet("select rootpage from sqlite_master where name = 'PlayerProgressTable'")
            .getInt();
    database.exec("pragma wal_checkpoint(truncate)");
    std::string file = base::ReadFile(path).value();
    file.replace((root - 1) * page, page, std::string(page, 'x'));
    base::ReplaceFile(path, file);
  }
  const Sightings damaged(game,
                          "Part of your saved progress is damaged, so it cannot be used. The "
                          "file is kept as it is.");
  const Sightings not_kept(game, kProgressNotKept);
  game.Start();
  WinNextLevel(game);
  WinNextLevel(game);
  game.RunFor(5s);
  EXPECT_EQ(damaged.count, 1);
  EXPECT_EQ(not_kept.count, 0);
}

// The game's own server keeps its file in the same folder, which it can then only read: it still
// answers with what it holds, and the player is still shown as they were.
TEST(ReadOnlyDataFolder, StillShowsThePlayerAsTheGamesOwnServerKeptThem) {
  GameDriver game;
  game.RunFor(1s);
  const std::string name = game.TextOf("UserName");
  ASSERT_FALSE(name.empty());
  game.Quit();
  game.StopServer();
  {
    const ReadOnlyFolder fault(fs::path(game.DataFolder()).parent_path());
    const support::LogWatch log;
    game.StartServer();
    game.Start();
    game.RunFor(2s);
    EXPECT_EQ(game.TextOf("UserName"), name);
    EXPECT_FALSE(log.Saw("The local server's database failed"));
    game.Quit();
    game.StopServer();
  }
}

}  // namespace
}  // namespace faults
