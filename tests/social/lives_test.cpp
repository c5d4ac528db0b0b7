#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "hub/main_app.h"
#include "platform/preferences.h"
#include "social/lives/lives_manager.h"
#include "social/lives/sync_life_state_manager.h"
#include "support/game/game_driver.h"

namespace social {
namespace {

class Lives : public testing::Test {
 protected:
  static LivesManager& Manager() { return LivesManager::Instance(); }
  static int Count() { return Manager().GetAmountOfLives(); }

  // Moves the clock to `time` after the test's beginning, and lets the timer see it.
  void At(base::Milliseconds time) {
    game.Skip(start + time - base::Now());
    game.RunFor(0.05s);
  }
  void SpendAt(std::initializer_list<std::chrono::minutes> times) {
    for (const auto time : times) {
      game.Skip(start + time - base::Now());
      Manager().DecreaseLife();
    }
  }

  support::GameDriver game;
  // On a whole second, since the time of the first loss is stored to the second and a late login
  // reads it back.
  const base::WallTime start = std::chrono::ceil<std::chrono::seconds>(base::Now() + 1s);
};

TEST_F(Lives, RefillOneEveryTwentyMinutesFromTheFirstLoss) {
  At(0min);
  EXPECT_EQ(game.TextOf("Lives"), "5");
  EXPECT_EQ(game.TextOf("LifeTimer"), "Full");

  SpendAt({1min, 2min, 3min});
  At(20min + 58s + 500ms);
  EXPECT_EQ(game.TextOf("Lives"), "2");
  EXPECT_EQ(game.TextOf("LifeTimer"), "00:01");
  for (const auto& [time, count] : {std::pair(21min, 3), {41min, 4}, {61min, 5}}) {
    At(time);
    EXPECT_EQ(Count(), count);
  }
  EXPECT_EQ(game.TextOf("LifeTimer"), "Full");

  Manager().DecreaseLife();
  EXPECT_EQ(Count(), 4);
}

TEST_F(Lives, ARestartGrantsNoIntervalTwice) {
  SpendAt({0min, 5min, 22min});
  At(23min);
  game.Restart();
  EXPECT_EQ(Count(), 3);

  game.setup.network = support::Network::kOffline;
  game.Restart();
  At(40min);
  EXPECT_EQ(Count(), 4);
}

TEST_F(Lives, FollowTheServersCountExactly) {
  SpendAt({0min, 1min, 2min});
  At(61min);
  for (const auto& [pushed, count] : {std::pair(2, 2), {99, 5}, {-3, 0}, {4, 4}}) {
    hub::Hub().OnCurrentLivesSuccess.Raise(pushed);
    At(base::Now() - start);
    EXPECT_EQ(Count(), count);
  }
}

TEST_F(Lives, ComeWithTheLoginAndSurviveADamagedLossTime) {
  const std::string id = hub::Hub().CurrentUser()->FriendId();
  base::Use<platform::Preferences>().SetInt("lives" + id, 3);
  base::Use<platform::Preferences>().SetString("Date" + id, "yesterday");
  hub::Hub().OnLoginSuccess.Raise();
  game.RunFor(0.1s);
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(game.TextOf("LifeTimer"), "19:59");
}

class Journal : public Lives {
 protected:
  std::string Text() const {
    return base::ReadFile(game.DataFolder() + "/syncLife.txt").value_or("");
  }
  static void Note(std::string reason) {
    SyncLifeStateManager::Instance().AddToSync({base::Now(), 1, 1, std::move(reason)});
  }
};

TEST_F(Journal, NotesAnOnlinePlayAndIsUploadedOnItsSchedule) {
  SpendAt({0min, 0min});
  game.OpenLevel(0, 1);
  game.Tap("Play");
  EXPECT_EQ(Text().substr(Text().find(',')), ",2,-1,Play;\n");
  EXPECT_TRUE(base::ParseDateTime(Text().substr(0, Text().find(','))));
  // The spent life is on the disk before its record, or a kill would leave the server a life
  // behind.
  EXPECT_THAT(base::ReadFile(game.DataFolder() + "/preferences.txt").value_or(""),
              testing::HasSubstr(" lives" + hub::Hub().CurrentUser()->FriendId() + " 3\n"));

  game.RunUntil([&] { return Text().empty(); }, 10s);
  Note("Redeem");
  EXPECT_NEAR(game.RunUntil([&] { return Text().empty(); }, 301s).count(), 300, 0.1);
}

TEST_F(Journal, LeavesOutAnOfflinePlay) {
  game.setup.network = support::Network::kOffline;
  game.Restart();
  game.OpenLevel(0, 1);
  game.Tap("Play");
  EXPECT_EQ(Count(), 4);
  EXPECT_EQ(Text(), "");
}

// A kill between the write that keeps a returned life and the journal's record of it leaves the
// record owed; the next start adds it, and only where the journal does not tell that count yet.
TEST_F(Journal, GetsAtTheNextStartTheRecordThatAKillKeptFromIt) {
  const auto start_owing = [&](const std::string& journal) {
    base::ReplaceFile(game.DataFolder() + "/syncLife.txt", journal);
    base::Use<platform::Preferences>().SetString(SyncLifeStateManager::kOwedRecordKey,
                                                 "5,1,Solved");
    game.Restart();
    EXPECT_FALSE(base::Use<platform::Preferences>().HasKey(SyncLifeStateManager::kOwedRecordKey));
    return Text();
  };
  EXPECT_THAT(start_owing("then,4,-1,Play;\n"),
              testing::MatchesRegex("then,4,-1,Play;\n[^\n]+,5,1,Solved;\n"));
  EXPECT_THAT(start_owing(""), testing::MatchesRegex("[^\n]+,5,1,Solved;\n"));
  EXPECT_EQ(start_owing("then,5,1,Solved;\n"), "then,5,1,Solved;\n");
}

TEST_F(Journal, KeepsAReturnedLifeAndItsRecordInOneWrite) {
  SpendAt({0min});
  Manager().PrepareIncreaseLifeAndNote("Solved");
  EXPECT_EQ(Count(), 4);
  Manager().IncreaseLifeAndNote("Solved");
  EXPECT_EQ(Count(), 5);
  EXPECT_THAT(Text(), testing::EndsWith(",5,1,Solved;\n"));
  // What it leaves on the disk the moment it returns.
  const std::string kept = base::ReadFile(game.DataFolder() + "/preferences.txt").value_or("");
  EXPECT_THAT(kept, testing::HasSubstr(" 6\n"));
  EXPECT_THAT(kept, testing::HasSubstr("OwedLifeRecord 5%2C1%2CSolved"));
}

TEST_F(Journal, LosesOnlyTheLinesThatTheServerAccepted) {
  Note("Redeem");
  const std::string first = Text();
  SyncLifeStateManager::Instance().TryLifeSync();
  hub::Hub().OnSyncLifeStateError.Raise("refused");
  game.RunFor(0.1s);
  EXPECT_EQ(Text(), first);

  SyncLifeStateManager::Instance().TryLifeSync();
  Note("Solved");
  const std::string added = Text().substr(first.size());
  game.RunFor(0.1s);
  EXPECT_EQ(Text(), added);
}

}  // namespace
}  // namespace social
