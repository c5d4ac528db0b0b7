// The game, with its local server, is killed again and again while it wins and saves levels, and
// a card table pushes its road at it all the while. Each repetition kills it at other moments: for
// 200 kills, run with --gtest_repeat=25.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <random>
#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "faults/kept.h"
#include "local_server/data/database.h"
#include "local_server/local_server.h"
#include "shell/services/player_facts.h"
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
enum Step : char { kStarting, kAboutToWin, kWon, kAboutToSave, kSaved, kPlayed };

// A table's road, pushed from its own thread at moments of its own: a snapshot, seats, turns, a
// winner, money, an invitation and its withdrawal, a kill, and a stranger's push among them.
class TablePusher {
 public:
  explicit TablePusher(local_server::LocalServer& server)
      : pushing_([this, &server](std::stop_token stop) { Push(server, stop); }) {}

  // Called on the game's thread: once the player has logged in, pushes may name them.
  void LookForPlayer() {
    const auto& user = hub::Hub().CurrentUser();
    if (!user || !user->FriendJid()) return;
    const std::scoped_lock lock(mutex_);
    player_ = user->FriendJid()->BareJid().Str();
  }

 private:
  static constexpr int kLongestPauseInMicroseconds = 10'000;

  void Push(local_server::LocalServer& server, const std::stop_token& stop) {
    std::mt19937 chance(std::random_device{}());
    for (int step = 0; !stop.stop_requested(); ++step) {
      std::string player = "bob@game.example";
      if (const std::scoped_lock lock(mutex_); !player_.empty() && chance() % 2) player = player_;
      server.PushFromTable(Stanza(step, player));
      std::this_thread::sleep_for(
          std::chrono::microseconds(chance() % kLongestPauseInMicroseconds));
    }
  }

  static std::string Stanza(int step, const std::string& player) {
    const auto query = [&](std::string_view ns, const std::string& children) {
      return fmt::format("<iq type='set'><query xmlns='{}'>{}</query></iq>", ns, children);
    };
    switch (step % 9) {
      case 0:
        return query("zarbo:iq:tableinfo",
                     "<maxplayers>5</maxplayers><potvalue>1000</potvalue>"
                     "<tablestate>waiting_bet</tablestate><current index='1'/>");
      case 1:
        return query("zarbo:iq:updateseat",
                     fmt::format("<seat index='{}' event='join'><player>{}</player><name>Pat</name>"
                                 "<money>500</money></seat>",
                                 step % 5, player));
      case 2:
        return query("zarbo:iq:broadcast:turn",
                     fmt::format("<player>{}</player><playerindex>{}</playerindex>"
                                 "<timeout>20000</timeout>",
                                 player, step % 5));
      case 3:
        return query(
            "zarbo:iq:broadcast:winner",
            fmt::format("<seat><player>{}</player><winamount>300</winamount></seat>", player));
      case 4:
        return query("game:iq:broadcast:tablemoneyupdate",
                     fmt::format("<player>{}</player><money>50</money>", player));
      case 5:
        return query("zarbo:iq:invitation",
                     "<sender>bob@game.example</sender><bootvalue>100</bootvalue>");
      case 6:
        return query("zarbo:iq:invitation",
                     "<sender>bob@game.example</sender><bootvalue>100</bootvalue><destroy/>");
      case 7:
        return "<iq type='set' from='eve@game.example/x'><query xmlns='zarbo:iq:tableinfo'>"
               "<maxplayers>5</maxplayers></query></iq>";
      default:
        return query("zarbo:iq:updateseat", "<kill>Closed</kill>");
    }
  }

  std::mutex mutex_;
  std::string player_;
  std::jthread pushing_;  // Last, so that it stops first.
};

void WinALevel(GameDriver& game, TablePusher& table, const ChildProcess::Tell& tell) {
  WalkToLevelMap(game, 0);
  table.LookForPlayer();
  WalkIntoLevel(game);
  PlaceAnswer(game);
  game.Tap("Play");
  tell(kAboutToWin);
  game.RunUntilShown("Up next:");
  tell(kWon);
}

void SaveALevel(GameDriver& game, TablePusher& table, int variant, const ChildProcess::Tell& tell) {
  table.LookForPlayer();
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
  TablePusher table(game.server());
  for (int round = 0; round < kRounds; ++round) {
    WinALevel(game, table, tell);
    WalkHome(game);
    SaveALevel(game, table, day * kRounds + round, tell);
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

// The count that the journal's last line tells the server, which keeps only the last.
std::optional<int> JournalledLives(const GameDriver& game) {
  const auto lines =
      base::Split(base::ReadFile(game.DataFolder() + "/syncLife.txt").value_or(""), '\n');
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    const auto fields = base::Split(*line, ',');
    if (fields.size() >= 4) return std::stoi(std::string(fields[fields.size() - 3]));
  }
  return std::nullopt;
}

// The count that the server was last told by the player of `folder`, who is the only one to tell.
std::optional<int> ServerLives(const std::string& folder) {
  local_server::Database server(folder + "/server/server.db");
  const auto row =
      server.SelectOne("SELECT synced_lives FROM accounts WHERE synced_lives IS NOT NULL");
  if (!row) return std::nullopt;
  return static_cast<int>(row->Int("synced_lives"));
}

// What the server holds or is yet to be told: a journal that the server has taken is empty.
std::optional<int> ToldLives(const GameDriver& game, const std::string& folder) {
  const auto journalled = JournalledLives(game);
  return journalled ? journalled : ServerLives(folder);
}

// Each win gives back the life that its Play cost, and the game is killed within moments of
// showing it: neither the life nor the server's word of it may be lost.
// Starts the game on `setup` in a child process of its own, has `play` take it as far as `step`,
// and kills it within moments of being told so, while it plays on.
void KillMomentsAfter(const GameSetup& setup, Step step,
                      const std::function<void(GameDriver&)>& play) {
  static std::mt19937 chance;
  constexpr int kLongestWaitInMicroseconds = 30'000;
  ChildProcess child([&](const auto& tell) {
    GameDriver game(setup);
    play(game);
    tell(step);
    // Plays on, for longer than the kill takes to come.
    const auto end = std::chrono::steady_clock::now() + 1s;
    while (std::chrono::steady_clock::now() < end) game.Frame();
  });
  ASSERT_EQ(child.Hear(), step);
  std::this_thread::sleep_for(std::chrono::microseconds(chance() % kLongestWaitInMicroseconds));
  ASSERT_TRUE(child.Kill());
}

TEST(Kills, RightAfterAWinLoseNoLifeThatItGaveBack) {
  const support::TempFolder folder;
  const GameSetup setup{.folder = folder.path()};
  for (int kill = 1; kill <= 3; ++kill) {
    SCOPED_TRACE(testing::Message() << "Kill " << kill);
    KillMomentsAfter(setup, kWon, [&](GameDriver& game) {
      game.frame_time = 0.1s;
      WalkToLevelMap(game, 0);
      WalkIntoLevel(game);
      PlaceAnswer(game);
      game.Tap("Play");
      // Frames take far less than their time, and what the Play spent must be on the disk first.
      std::this_thread::sleep_for(0.5s);
      // Told in the frame that writes the win, with no wait for the server's answers after it.
      game.instant_network = false;
      game.RunUntil([&] { return shell::LevelsSolved() == kill; });
    });

    GameDriver game({.network = Network::kOffline, .folder = folder.path()});
    game.RunFor(1s);
    EXPECT_EQ(LevelsSolved(game), kill);
    EXPECT_EQ(game.TextOf("Lives"), "5");
    EXPECT_EQ(ToldLives(game, folder.path()), 5);
    game.network.SetReachable(true);
    game.RunUntil([&] { return !JournalledLives(game); }, 15s);
    EXPECT_EQ(game.TextOf("Lives"), "5");
  }
}

// Each Play spends a life and tells the server so, and the game is killed within moments of it:
// whatever the kill keeps, the device holds the count that the server is told.
TEST(Kills, RightAfterAPlayKeepTheLivesThatTheServerIsTold) {
  const support::TempFolder folder;
  const GameSetup setup{.folder = folder.path()};
  for (int kill = 1; kill <= 3; ++kill) {
    SCOPED_TRACE(testing::Message() << "Kill " << kill);
    KillMomentsAfter(setup, kPlayed, [](GameDriver& game) {
      WalkToLevelMap(game, 0);
      WalkIntoLevel(game);
      game.Tap("Play");
    });

    GameDriver game({.network = Network::kOffline, .folder = folder.path()});
    game.RunFor(1s);
    EXPECT_EQ(game.TextOf("Lives"), std::to_string(ToldLives(game, folder.path()).value_or(5)));
  }
}

}  // namespace
}  // namespace faults
