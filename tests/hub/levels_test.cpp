// Levels and progress: what the server sends must last, and must never cost what is stored.
#include <algorithm>
#include <limits>

#include "base/crypto.h"
#include "hub/hub_test.h"
#include "state/app_data.h"
#include "state/database/data_service.h"
#include "state/files/serializer.h"
#include "state/levels/puzzles.h"
#include "support/log_watch.h"

namespace hub {
namespace {

using records::PuzzleType;
using state::AppSettings;

std::string Level(std::string_view element, std::string_view grid, int world, int level = 0) {
  return Tag(element, Tag("grid", grid) + Tag("solution", "S") +
                          Tag("world", std::to_string(world)) +
                          Tag("level", std::to_string(level)));
}

class Levels : public HubTest {
 protected:
  void OfferLevelSet(const std::string& levels) {
    replies["getcurrentlevelsethash"] = Tag("key", "new");
    replies["getcurrentlevelset"] = levels;
  }

  int DownloadsAtLogin() {
    return static_cast<int>(std::ranges::count(LogIn(), "getcurrentlevelset"));
  }

  // Made by the guest offline; the server refuses its upload until told otherwise.
  void MakeLevelThatWaitsForUpload() {
    Hub().OfflineLoggedIn();
    game->CreatedPuzzleQuestion = "Q";
    game->CreatedPuzzleAnswer = "A";
    ASSERT_TRUE(game->SaveCreatedPuzzle());
    replies["createlevelssync"] = kFail;
  }

  void LogOut() {
    game->Reset();
    Hub().DoLogout(true);
    RunUntil([] { return Hub().isLoggedOut(); });
  }
};

TEST_F(Levels, ANewSetAndTheEditorsChoiceAreFetchedOnceAndPlayedOffline) {
  StoreProgress(1, 2);
  game.Write("LevelImagesF/old.png", picture);
  OfferLevelSet(Level("puzzles", "replaced", 0, 3));
  replies["geteditorspuzzles"] =
      Tag("Puzzles", Level("puzzle", "first", 1) + Level("puzzle", "lost", 3) +
                         Level("puzzle", "lost", -1) + Level("puzzle", "second", 1));
  const auto expect_levels = [&] {
    EXPECT_EQ(game->p.GetCurrentPuzzle(0, 3), "replaced");
    EXPECT_EQ(game->GetPuzzlesInWorld(1), 52);
    EXPECT_EQ(game->p.puzzles[1].size(), 52);
    EXPECT_EQ(game->p.GetCurrentPuzzle(1, 50), "first");
    EXPECT_EQ(game->p.GetCurrentPuzzleSolution(1, 51), "S");
    EXPECT_EQ(Hub().HighestUnlockedWorld, 1);
  };

  EXPECT_EQ(DownloadsAtLogin(), 1);
  expect_levels();
  EXPECT_EQ(game.Read("LevelImagesF/old.png"), std::nullopt);
  EXPECT_EQ(AppSettings::CurrentLevelFileModifiedHash.Get(),
            base::Md5Hex(game.Read("LevelSet").value()));

  RestartOffline();
  Hub().OfflineLoggedIn();
  expect_levels();

  network.SetReachable(true);
  EXPECT_EQ(DownloadsAtLogin(), 0);
  expect_levels();
}

TEST_F(Levels, ASetThatIsEmptyOrCannotBeSavedIsNotTakenAsHeldNorAskedForWithoutEnd) {
  game.BlockSaving("LevelSet");
  for (const std::string& levels : {std::string(), Level("puzzles", "replaced", 0)}) {
    Restart();
    OfferLevelSet(levels);
    EXPECT_LE(DownloadsAtLogin(), 2);
    EXPECT_EQ(AppSettings::CurrentLevelHashKey.Get(), "default");
  }
}

TEST_F(Levels, ADamagedSetIsFetchedAgainAndSavedWithItsKey) {
  OfferLevelSet(Level("puzzles", "replaced", 0));
  LogIn();
  game.Write("LevelSet", "damaged");
  Restart();
  EXPECT_EQ(DownloadsAtLogin(), 1);
  EXPECT_EQ(game->p.GetCurrentPuzzle(0, 0), "replaced");
  const auto saved =
      state::Serializer::Load<state::DefaultPuzzles>(state::AppData::CURRENT_LEVEL_SET_PATH());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Hash, "new");
  EXPECT_EQ(AppSettings::CurrentLevelHashKey.Get(), "new");
}

TEST_F(Levels, TheSavedSetIsPlayedWhenTheServerFailsToNameOrSendItsOwn) {
  OfferLevelSet(Level("puzzles", "replaced", 0));
  LogIn();
  replies["getcurrentlevelset"] = kFail;
  for (const std::string& key : {std::string(kFail), Tag("key", "newer")}) {
    Restart();
    replies["getcurrentlevelsethash"] = key;
    LogIn();
    EXPECT_EQ(game->p.GetCurrentPuzzle(0, 0), "replaced");
  }
}

TEST_F(Levels, ALevelOutsideTheWorldsCostsOnlyItself) {
  const support::LogWatch log;
  OfferLevelSet(Level("puzzles", "kept", 0) + Level("puzzles", "x", 9) +
                Level("puzzles", "late", 1));
  LogIn();
  EXPECT_EQ(game->p.GetCurrentPuzzle(0, 0), "kept");
  EXPECT_EQ(game->p.GetCurrentPuzzle(1, 0), "late");
  EXPECT_TRUE(log.Saw("exception: "));
}

// Behind a world's own levels come the editors' choice, which a set's level past them must not
// take the place of, whichever of the two answers comes first.
TEST_F(Levels, ALevelPastTheWorldsOwnLeavesTheEditorsChoiceAlone) {
  OfferLevelSet(Level("puzzles", "kept", 1, 49) + Level("puzzles", "intruder", 1, 50));
  replies["geteditorspuzzles"] = Tag("Puzzles", Level("puzzle", "first", 1));
  const auto expect_levels = [&] {
    EXPECT_EQ(game->p.GetCurrentPuzzle(1, 49), "kept");
    EXPECT_EQ(game->p.GetCurrentPuzzle(1, 50), "first");
    EXPECT_EQ(game->p.GetCurrentPuzzleSolution(1, 50), "S");
  };
  LogIn();
  expect_levels();

  RestartOffline();
  Hub().OfflineLoggedIn();
  expect_levels();
}

// The world map keeps a level's thumbnail under its place, which a new choice gives to another.
TEST_F(Levels, ANewEditorsChoiceTakesTheOldOnesThumbnailsAlong) {
  constexpr char kThumbnail[] = "LevelImagesF/W-1P-50.jpg";
  const auto choice = [](std::string_view first) {
    return Tag("Puzzles", Level("puzzle", first, 1) + Level("puzzle", "second", 1));
  };
  replies["geteditorspuzzles"] = choice("first");
  LogIn();
  game.Write(kThumbnail, picture);

  Restart();
  LogIn();
  EXPECT_EQ(game.Read(kThumbnail), picture);

  Restart();
  replies["geteditorspuzzles"] = choice("newer");
  LogIn();
  EXPECT_EQ(game->p.GetCurrentPuzzle(1, 50), "newer");
  EXPECT_EQ(game.Read(kThumbnail), std::nullopt);
}

TEST_F(Levels, ALevelMadeOfflineStaysUntilTheServerHasGivenItAnId) {
  Hub().OfflineLoggedIn();
  game->CreatedPuzzleQuestion = "Q";
  game->CreatedPuzzleAnswer = "A";
  ASSERT_TRUE(game->SaveCreatedPuzzle());
  const std::string local_id =
      Tag("local_id", game->GetSavedCreatedPuzzles()->front()->LocalSavedId);
  const auto waiting = [&] {
    return game->GetSavedCreatedPuzzles().value_or(records::PuzzleList()).size();
  };
  const auto& created = Hub().PuzzleStore.PuzzleList[PuzzleType::CREATED];

  replies["createlevelssync"] = kFail;
  EXPECT_THAT(LogIn(), testing::Contains("createlevelssync"));
  Hub().SyncPuzzles();
  Answer("createlevelssync", Tag("puzzles", Tag("puzzle", local_id)));
  Hub().GetPuzzles({.Type = "CREATED"});
  Answer("getpuzzles", Tag("puzzle", Tag("puzzle_id", "7")));
  Settle();
  EXPECT_EQ(waiting(), 1);
  ASSERT_EQ(created.size(), 2);

  Hub().SyncSavedCreatedPuzzles();
  Answer("createlevelssync", Tag("puzzles", Tag("puzzle", local_id + Tag("puzzle_id", "42"))));
  Settle();
  EXPECT_EQ(waiting(), 0);
  ASSERT_EQ(created.size(), 2);
  EXPECT_EQ(created[0]->PuzzleId, "42");
  Hub().SyncPuzzles();
  EXPECT_FALSE(Hub().IsBusy());
}

TEST_F(Levels, ALevelWaitingForUploadGoesOnlyUnderItsMaker) {
  MakeLevelThatWaitsForUpload();
  EXPECT_THAT(LogIn(), testing::Contains("createlevelssync"));

  LogOut();
  EXPECT_THAT(LogIn(kSocialJid), testing::Not(testing::Contains("createlevelssync")));
  Hub().SyncPuzzles();
  EXPECT_FALSE(Hub().IsBusy()) << "The guest's level went up as another player's.";

  LogOut();
  EXPECT_THAT(LogIn(), testing::Contains("createlevelssync"));
  EXPECT_EQ(game->GetSavedCreatedPuzzles().value().size(), 1);
}

// The list outlives a logout too, and what waits in it is only its maker's to see.
TEST_F(Levels, ALevelWaitingForUploadIsListedOnlyForItsMaker) {
  MakeLevelThatWaitsForUpload();
  const auto listed = [&](std::string_view server_id) {
    Hub().GetPuzzles({.Type = "CREATED"});
    Answer("getpuzzles", Tag("puzzle", Tag("puzzle_id", server_id)));
    Settle();
    std::vector<std::string> ids;
    for (const auto& level : Hub().PuzzleStore.ListOf(PuzzleType::CREATED)) {
      ids.push_back(level->PuzzleId.empty() ? "waiting" : level->PuzzleId);
    }
    return ids;
  };
  LogIn();
  EXPECT_THAT(listed("7"), ElementsAre("waiting", "7"));

  LogOut();
  LogIn(kSocialJid);
  EXPECT_THAT(listed("8"), ElementsAre("8")) << "The guest's level is listed as another player's.";

  LogOut();
  EXPECT_THAT(LogIn(), testing::Contains("createlevelssync"));
  EXPECT_THAT(listed("7"), ElementsAre("waiting", "7"));
  EXPECT_EQ(game->GetSavedCreatedPuzzles().value().size(), 1);
}

class Worlds : public HubTest {
 protected:
  // Behind world 1's own 50 levels.
  void OfferTwoEditorsChoiceLevels() {
    replies["geteditorspuzzles"] =
        Tag("Puzzles", Level("puzzle", "first", 1) + Level("puzzle", "second", 1));
  }
};

TEST_F(Worlds, PushedProgressOnlyRaisesAndTheServerHearsOfWhatItMissed) {
  StoreProgress(0, 10);
  StoreProgress(1, 5);
  LogIn();
  Push("tazu:iq:receiveplayerprogress",
       Tag("progress", Tag("world", "1_0_49") + Tag("world", "1_1_3") + Tag("world", "0_2_-1")));
  EXPECT_THAT(peer.ReadStanzaWith("updatecurrentuser"), HasSubstr(">1_1_5<"));
  EXPECT_EQ(StoredProgress(), "1_0_49|1_1_5");
  EXPECT_EQ(Hub().HighestUnlockedWorld, 1);
  EXPECT_EQ(Hub().CurrentUser()->CurrentLevel(), 5);
}

// The first push after a login holds all that the server knows, so a world that it lacks is one
// that the device opened offline. A later push may name only the world that changed.
TEST_F(Worlds, ALaterPushOfOneWorldIsAnsweredOnlyForThatWorld) {
  StoreProgress(0, 10);
  StoreProgress(1, 5);
  LogIn();
  Push("tazu:iq:receiveplayerprogress", Tag("progress", Tag("world", "1_0_10")));
  EXPECT_THAT(peer.ReadStanzaWith("updatecurrentuser"), HasSubstr(">1_1_5<"));
  Push("tazu:iq:receiveplayerprogress", Tag("progress", Tag("world", "1_0_3")));
  const std::string sent = peer.ReadStanzaWith("updatecurrentuser");
  EXPECT_THAT(sent, HasSubstr(">1_0_10<"));
  EXPECT_THAT(sent, testing::Not(HasSubstr("1_1_5")));
}

// Neither a push nor a stored row takes the player into a world that the game does not have.
TEST_F(Worlds, ProgressOutsideTheGamesWorldsAndLevelsIsLeftOut) {
  StoreProgress(0, 10);
  StoreProgress(7, 3);
  StoreProgress(-2, 5);
  EXPECT_EQ(StoredProgress(), "1_0_10");
  LogIn();
  Push("tazu:iq:receiveplayerprogress",
       Tag("progress", Tag("world", "1_7_3") + Tag("world", "1_2147483647_2147483647") +
                           Tag("world", "1_2_-2") + Tag("world", "1_0_12")));
  EXPECT_EQ(Progress(), "1_0_12");
  EXPECT_EQ(StoredProgress(), "1_0_12");
  EXPECT_EQ(Hub().HighestUnlockedWorld, 0);

  // The world that the very last win opens is the game's.
  Push("tazu:iq:receiveplayerprogress", Tag("progress", Tag("world", "1_3_-1")));
  EXPECT_EQ(Hub().HighestUnlockedWorld, 3);
}

// A world has its own levels and the editors' choice behind them, and the one past the last holds
// only what the very last win opens. A push of more is neither taken, nor stored, nor sent back.
TEST_F(Worlds, ProgressPastTheLevelsThatAWorldHasIsLeftOut) {
  OfferTwoEditorsChoiceLevels();
  StoreProgress(0, 10);
  StoreProgress(1, 3);
  LogIn();
  Push("tazu:iq:receiveplayerprogress",
       Tag("progress", Tag("world", "1_3_20") + Tag("world", "1_0_9999") + Tag("world", "1_0_50") +
                           Tag("world", "1_1_52")));
  EXPECT_THAT(peer.ReadStanzaWith("updatecurrentuser"), HasSubstr(">1_0_10|1_1_3<"));
  EXPECT_EQ(Progress(), "1_0_10|1_1_3");
  EXPECT_EQ(StoredProgress(), "1_0_10|1_1_3");
  EXPECT_EQ(game->dataService->GetAllProgress(kGuest).size(), 2);
  EXPECT_EQ(Hub().HighestUnlockedWorld, 1);

  Push("tazu:iq:receiveplayerprogress", Tag("progress", Tag("world", "1_1_51")));
  EXPECT_EQ(Progress(), "1_0_10|1_1_51");
}

// The game reads what is stored and hears the server's first push before the editors' choice has
// come, and a level of it counts all the same.
TEST_F(Worlds, ProgressInTheEditorsChoiceCountsOnceItHasCome) {
  OfferTwoEditorsChoiceLevels();
  StoreProgress(0, 49);
  StoreProgress(1, 50);
  LogIn();
  EXPECT_EQ(Progress(), "1_0_49|1_1_50");

  Restart();
  progress_at_login = Tag("progress", Tag("world", "1_0_49") + Tag("world", "1_1_51"));
  LogIn();
  EXPECT_EQ(Progress(), "1_0_49|1_1_51");
  EXPECT_EQ(StoredProgress(), "1_0_49|1_1_51");
  EXPECT_EQ(Hub().CurrentUser()->CurrentLevel(), 51);

  RestartOffline();
  EXPECT_EQ(Progress(), "1_0_49|1_1_51");
}

// Without the editors' choice a world has the levels built in, and what waited for it is taken.
TEST_F(Worlds, PushedProgressIsTakenWhenTheEditorsChoiceFails) {
  StoreProgress(0, 10);
  replies["geteditorspuzzles"] = kFail;
  progress_at_login = Tag("progress", Tag("world", "1_0_20") + Tag("world", "1_1_-1"));
  LogIn();
  EXPECT_EQ(Progress(), "1_0_20|1_1_-1");
  EXPECT_EQ(StoredProgress(), "1_0_20|1_1_-1");
  EXPECT_EQ(Hub().HighestUnlockedWorld, 1);
}

// The editors' choice is taken once a run, so once the run holds it, as after an offline start,
// a world's levels are known, and a login's push need not wait for the answer to the request.
TEST_F(Worlds, WithTheEditorsChoiceHeldAPushIsTakenBeforeTheServerAnswersForIt) {
  OfferTwoEditorsChoiceLevels();
  LogIn();
  RestartOffline();
  network.SetReachable(true);
  peer.LogIn(kGuestJid);
  RunUntil([] { return Hub().isUserLoggedIn; });
  Push("tazu:iq:receiveplayerprogress",
       Tag("progress", Tag("world", "1_0_20") + Tag("world", "1_1_51")));
  EXPECT_EQ(Progress(), "1_0_20|1_1_51");
  EXPECT_EQ(StoredProgress(), "1_0_20|1_1_51");
}

// Rows that such a push once left: one past the last world's is left out, one past a world's
// levels stands for its last, and neither keeps the server from taking the rest.
TEST_F(Worlds, StoredProgressPastTheGamesLevelsIsHeldWithinThem) {
  StoreProgress(0, 9999);
  StoreProgress(1, 4);
  StoreProgress(3, 20);
  EXPECT_EQ(StoredProgress(), "1_0_49|1_1_4");
  EXPECT_EQ(game->GetSavedProgress(0, kGuest)->Level, 49);
  EXPECT_EQ(game->GetSavedProgress(3, kGuest), nullptr);
  LogIn();
  EXPECT_EQ(Progress(), "1_0_49|1_1_4");
  Push("tazu:iq:receiveplayerprogress", Tag("progress", Tag("world", "1_0_2")));
  EXPECT_THAT(peer.ReadStanzaWith("updatecurrentuser"), HasSubstr(">1_0_49|1_1_4<"));
}

// Whatever level a stored row of a world names, the world stays open, and no level beyond its own
// counts: no row can leave a world locked beside a later one solved.
TEST_F(Worlds, AStoredRowOfAWorldIsReadWithinItsLevelsWhateverLevelItNames) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  const struct {
    int first, second;
    const char* read;
  } cases[] = {
      {10000, 9999, "1_0_49|1_1_49"}, {9999, 10000, "1_0_49|1_1_49"}, {kMost, 3, "1_0_49|1_1_3"},
      {-2, 3, "1_0_-1|1_1_3"},        {kLeast, 50, "1_0_-1|1_1_49"},  {49, -1, "1_0_49|1_1_-1"},
  };
  for (const auto& [first, second, read] : cases) {
    SCOPED_TRACE(testing::Message() << first << ", " << second);
    game->ClearUserProgress(kGuest);
    StoreProgress(0, first);
    StoreProgress(1, second);
    EXPECT_EQ(StoredProgress(), read);
    for (const int world : {0, 1}) EXPECT_NE(game->GetSavedProgress(world, kGuest), nullptr);
  }
}

TEST_F(Worlds, APaidWorldIsStoredSentAndShown) {
  StoreProgress(0, 7);
  LogIn();
  Hub().UnlockWorld(1);
  Answer("unlockworld", "");
  EXPECT_THAT(peer.ReadStanzaWith("updatecurrentuser"), HasSubstr(">1_0_7|1_1_-1<"));
  EXPECT_EQ(StoredProgress(), "1_0_7|1_1_-1");
  EXPECT_THAT(screens.animated_worlds, ElementsAre(1));
}

TEST_F(Worlds, TwoPaymentsForTheSameWorldOpenOnlyThatWorld) {
  StoreProgress(0, 7);
  LogIn();
  // The map's offer may be taken a second time before the first answer is in.
  Hub().UnlockWorld(1);
  Hub().UnlockWorld(1);
  Answer("unlockworld", "");
  Answer("unlockworld", "");
  EXPECT_THAT(peer.ReadStanzaWith("updatecurrentuser"), HasSubstr(">1_0_7|1_1_-1<"));
  for (int frame = 0; frame < 10; ++frame) Frame();
  EXPECT_EQ(Hub().HighestUnlockedWorld, 1);
  EXPECT_EQ(StoredProgress(), "1_0_7|1_1_-1");
  EXPECT_THAT(screens.animated_worlds, ElementsAre(1));
}

TEST_F(Worlds, EachFailureToUnlockIsExplained) {
  LogIn();
  for (const char* error : {"TIMEOUT", "insufficient gems", "No"}) {
    Hub().UnlockWorld(1);
    Fail("unlockworld", error);
  }
  EXPECT_THAT(toasts.queued, ElementsAre(HasSubstr("World unlock failed."),
                                         "Something went wrong  :(. Please try again later."));
  ASSERT_TRUE(screens.answer);
  screens.answer(true);
  EXPECT_THAT(screens.calls,
              ElementsAre("Ask Not Enough Gems", "Paywall Unlock World", "OpenStoreAtPaywall"));
  EXPECT_EQ(Hub().HighestUnlockedWorld, 0);
}

TEST_F(Worlds, MigrationClearsTheGuestOnlyOnAYesFromAnotherAccount) {
  const struct {
    const char* player;
    bool migrate;
    const char* left;
  } cases[] = {{kGuestJid, false, "1_0_7"},
               {kGuestJid, true, "1_0_7"},
               {kSocialJid, false, "1_0_7"},
               {kSocialJid, true, ""}};
  StoreProgress(0, 7);
  for (const auto& [player, migrate, left] : cases) {
    Restart();
    LogIn(player);
    Push("tazu:iq:asktomigrate", Tag("message", "Move?"));
    Hub().SendResponseToServer(migrate);
    EXPECT_THAT(Answer("migrate", Tag("response", migrate ? "true" : "false")), HasSubstr(kGuest));
    peer.ReadStanzaWith("getachievements");
    EXPECT_EQ(StoredProgress(), left);
  }
  EXPECT_THAT(screens.calls, testing::Each("Ask Migrate data"));
}

}  // namespace
}  // namespace hub
