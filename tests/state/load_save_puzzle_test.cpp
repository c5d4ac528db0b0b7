/*
 * Tests the saved-game object around its database: puzzle tables, the progress file, editor files,
 * logout, rewards and cached pictures. A test wins levels or saves text through the game, then
 * reads the files in the data folder or the fakes standing in for the hub, menu, lives and others.
 * Those fakes are only declared, never handed to the game, so they must exist before the call that
 * is meant to reach them. Failed writes are provoked by blocking a path, and the notices they
 * leave are then taken and compared.
 */
#include <filesystem>

#include "base/files.h"
#include "platform/data_folder_notices.h"
#include "state/app_data.h"
#include "state/files/file_helper.h"
#include "state/state_test.h"

namespace state {
namespace {

using namespace std::chrono_literals;
using PuzzleState = StateTest;
constexpr auto kNotKept = platform::DataFolderNotice::kNotKept;

// A plain test without the fixture, so there is no hub, menu or lives service. The calls between
// start and quit must simply get by without them.
TEST(PuzzleStateAlone, WorksWithNothingAboveIt) {
  EXPECT_EQ(LoadSavePuzzle::LoadInstance(), nullptr);
  support::SavedGame game;
  // Three worlds with 50 levels each.
  EXPECT_EQ(LoadSavePuzzle::LoadInstance()->GetTotalPuzzles(), 150);
  game->SaveProgress(0, 49, 0, 0);
  game->FetchRewardForLevel(0, 0);
  game->ReturnLife();
  game->Reset();
  EXPECT_EQ(game->GetUserInformation("ada"), nullptr);
  // No list at all, which differs from the empty list given when saved levels exist no longer but
  // could be read.
  EXPECT_EQ(game->GetSavedCreatedPuzzles(), std::nullopt);
  game.Quit();
  EXPECT_EQ(LoadSavePuzzle::LoadInstance(), nullptr);
}

TEST_F(PuzzleState, EditorsChoiceLevelsFollowTheirWorld) {
  // The two extra levels follow the 50 built-in ones of world 1, at indexes 50 and 51. The world
  // then has 52 levels and the game 152.
  hub.editors_choice[1] = {Level({.Question = "q1", .Solution = "a1", .World = 1}),
                           Level({.Question = "q2", .Solution = "a2", .World = 1})};
  EXPECT_EQ(game->GetPuzzlesInWorld(1), 52);
  EXPECT_EQ(game->GetTotalPuzzles(), 152);
  for (const int world : {-1, 0, 3}) EXPECT_EQ(game->GetPuzzlesInWorld(world), 50);
  game->SetCurrentWorld(1);
  EXPECT_EQ(game->GetNumberOfPuzzlesInCurrentWorld(), 52);

  // Filed under world 0 but marked as belonging to world 7. It must not become level 50 of world
  // 0, which the last check looks for.
  hub.editors_choice[0] = {Level({.World = 7})};
  game->p.AddEditorsPuzzle();
  game->p.AddEditorsPuzzleSolutions();
  EXPECT_EQ(game->p.GetCurrentPuzzle(1, 51), "q2");
  EXPECT_EQ(game->p.GetCurrentPuzzleSolution(1, 50), "a1");
  EXPECT_FALSE(game->p.HasLevel(0, 50));
}

TEST_F(PuzzleState, TheServerReplacesOnlyLevelsThatExist) {
  EXPECT_EQ(game->p.GetCurrentPuzzleSolution(0, 0), "1,33U,;0,;0,;0,;0,;0,");
  // A fresh table with the one allowed change. Comparing it whole shows that the refused updates
  // wrote nowhere else.
  Puzzles expected;
  expected.puzzles[1][5] = "q";
  EXPECT_TRUE(game->p.UpdateLocalPuzzle(1, 5, "q", "a"));
  // World and level each go one step past both ends, as worlds run from 0 to 2 and levels from 0
  // to 49.
  for (const auto& [world, level] : {std::pair{3, 0}, {-1, 0}, {0, 50}, {0, -1}}) {
    EXPECT_FALSE(game->p.UpdateLocalPuzzle(world, level, "q", "a"));
  }
  EXPECT_EQ(game->p.puzzles, expected.puzzles);
  EXPECT_EQ(game->p.GetCurrentPuzzleSolution(1, 5), "a");
}

TEST_F(PuzzleState, AWinIsNotedAndTheLastOfAWorldMovesTheMap) {
  support::FakeMenu menu;
  EXPECT_EQ(game->GetProgress(), "W,0,P,0;cW,0,cP,0");
  // The file names the next level to play, so winning level 10 writes 11.
  game->SaveProgress(0, 10, 0, 0);
  EXPECT_EQ(game.Read("progressF.txt"), "W,0,P,11;cW,0,cP0");
  EXPECT_EQ(menu.world, 0);
  // Level 49 is the last of 50, so the file moves on to level 0 of world 1 and the menu goes there
  // too.
  game->SaveProgress(0, 49, 0, 0);
  EXPECT_EQ(game.Read("progressF.txt"), "W,1,P,0;cW,0,cP0");
  EXPECT_EQ(menu.world, 1);

  // One more level in world 1 makes 49 the last but one. The win then writes level 50 and the map
  // stays.
  hub.editors_choice[1] = {Level({.World = 1})};
  game->SaveProgress(1, 49, 0, 0);
  // There is no world 3, so this win is ignored and the file keeps the text from the win before.
  game->SaveProgress(3, 0, 0, 0);
  EXPECT_EQ(game.Read("progressF.txt"), "W,1,P,50;cW,0,cP0");
  EXPECT_EQ(menu.world, 1);
  EXPECT_EQ(game->unlockedWorld, 1);
}

// A win writes its progress ahead, while the hero cheers; only the save itself may change the file.
TEST_F(PuzzleState, AWinWrittenAheadSavesWhatAnyWinSaves) {
  support::FakeMenu menu;
  EXPECT_EQ(game.Read("progressF.txt"), std::nullopt);
  // Each row is a win and the text expected after it. Winning the last level of the last world
  // writes world 3, and a later win in world 1 writes a lower world again.
  const struct {
    int world;
    int level;
    std::string expected;
  } wins[] = {
      {0, 10, "W,0,P,11;cW,0,cP0"},
      {0, 49, "W,1,P,0;cW,0,cP0"},
      {2, 49, "W,3,P,0;cW,0,cP0"},
      {1, 3, "W,1,P,4;cW,0,cP0"},
  };
  for (const auto& [world, level, expected] : wins) {
    const auto before = game.Read("progressF.txt");
    game->PrepareProgress(world, level, 0, 0);
    // Preparing may do its work early, but the progress file must be as it was until the save. The
    // temporary file must be gone after it.
    EXPECT_EQ(game.Read("progressF.txt"), before);
    game->SaveProgress(world, level, 0, 0);
    EXPECT_EQ(game.Read("progressF.txt"), expected);
    EXPECT_EQ(game.Read("progressF.txt.tmp"), std::nullopt);
  }
  // The last win, level 3 of world 1, did not move the map. It still shows the 3 from the win that
  // finished world 2.
  EXPECT_EQ(menu.world, 3);

  // What was written ahead for another win is not used.
  game->PrepareProgress(0, 20, 0, 0);
  game->SaveProgress(0, 30, 0, 0);
  EXPECT_EQ(game.Read("progressF.txt"), "W,0,P,31;cW,0,cP0");
  game->PrepareProgress(0, 20, 0, 0);
  // Prepares a win in a world that does not exist. Neither this nor the win prepared before it may
  // show up in what the reset writes.
  game->PrepareProgress(3, 0, 0, 0);
  game->Reset();
  EXPECT_EQ(game.Read("progressF.txt"), "W,0,P,0;cW,0,cP0");
}

TEST_F(PuzzleState, ADamagedProgressFileDoesNotStopAWin) {
  // An empty file, one cut short, a word and a gap where numbers belong, and bytes that are not
  // text. Each must be replaced by the next win and must not unlock a world.
  for (const char* damaged : {"", "W,2", "W,x,P,0;", "W,2,P,;cW", "\xff\xfe"}) {
    game.Write("progressF.txt", damaged);
    game->SaveProgress(0, 3, 0, 0);
    EXPECT_EQ(game.Read("progressF.txt"), "W,0,P,4;cW,0,cP0") << damaged;
    EXPECT_EQ(game->unlockedWorld, 0);
  }
}

// Also while the database, which takes the same progress, still takes it.
TEST_F(PuzzleState, ProgressThatCannotBeKeptIsToldOnceARunAndWrittenAtTheNextSave) {
  // Saving goes through a file with .tmp added to its name, and the block sits at that path.
  // Removing it further down lets saves through again.
  game.BlockSaving("progressF.txt");
  hub.user->SetProgress(std::make_shared<records::ProgressList>(records::ProgressList{
      std::make_shared<records::PlayerProgressInfo>(records::PlayerProgressInfo{"ada", 0, 3})}));
  game->SaveProgress(0, 3, 0, 0);
  game->SaveUserProgress(*hub.user);
  game->SaveProgress(0, 4, 0, 0);
  // Two failed writes to the file, with a successful database save between them, leave a single
  // notice.
  EXPECT_THAT(platform::TakeDataFolderNotices(), ElementsAre(kNotKept));
  EXPECT_EQ(game.Read("progressF.txt"), std::nullopt);

  std::filesystem::remove(game.Path("progressF.txt") + ".tmp");
  game->SaveProgress(0, 5, 0, 0);
  EXPECT_EQ(game.Read("progressF.txt"), "W,0,P,6;cW,0,cP0");
  game.BlockSaving("progressF.txt");
  game->SaveProgress(0, 6, 0, 0);
  // This save fails again, but the player has been told in this run, so no second notice comes.
  EXPECT_THAT(platform::TakeDataFolderNotices(), IsEmpty());
  EXPECT_THAT(toasts.queued, IsEmpty()) << "The shell tells it, once the player can see it.";
}

TEST_F(PuzzleState, LevelsOrADatabaseThatCannotBeKeptAreToldLikeProgress) {
  // A folder at the path of the file makes the write fail, since it cannot be opened as a file.
  base::CreateFolders(game.Path("puzzleF.txt"));
  game->SavePuzzleToFile("one");
  EXPECT_THAT(platform::TakeDataFolderNotices(), ElementsAre(kNotKept));

  // The database must be closed before its file is swapped for a folder. The new start is a new
  // run, so the same notice may come once more.
  game.Quit();
  std::filesystem::remove(game.Path("TAZU.db"));
  base::CreateFolders(game.Path("TAZU.db"));
  game.Start();
  EXPECT_THAT(platform::TakeDataFolderNotices(), ElementsAre(kNotKept));
}

TEST_F(PuzzleState, LogoutForgetsThePlayerEverywhereEvenOnAFullDisk) {
  // A first reset while the disk still works, to compare with the one below where the file cannot
  // be written.
  game->SaveProgress(1, 3, 0, 0);
  game->Reset();
  EXPECT_EQ(game.Read("progressF.txt"), "W,0,P,0;cW,0,cP0");

  support::FakeHub next_hub;
  support::FakeMenu menu;
  support::FakeHeader header;
  support::FakeLives lives;
  support::FakeAds ads;
  toasts.queued = {"Hello"};
  game->loggedOut = false;
  game->loginType = records::LoginType::FACEBOOK;
  game->CreatedPuzzleQuestion = "q";
  game->IsFavouritePuzzleLoaded = true;
  // The write to the progress file will fail. The reset must go on all the same, and clear the
  // settings, the toasts and every service checked below.
  game.BlockSaving("progressF.txt");
  game->Reset();

  EXPECT_TRUE(log.Saw("Error Writing text to file"));
  EXPECT_TRUE(game->loggedOut);
  EXPECT_EQ(game->loginType, records::LoginType::GUEST);
  EXPECT_EQ(game->CreatedPuzzleQuestion, "");
  EXPECT_FALSE(game->IsFavouritePuzzleLoaded);
  EXPECT_THAT(toasts.queued, IsEmpty());
  EXPECT_THAT((std::array{next_hub.forgot_player, menu.tabs_reset, header.cleared,
                          lives.timer_stopped, ads.was_reset}),
              testing::Each(true));
}

TEST_F(PuzzleState, ARewardIsAskedForOnceALevel) {
  game->FetchRewardForLevel(1, 4);
  game->HandleGetRewardSuccess({.Gems = 3, .World = 1, .Level = 4});
  // The reward for this level is already held, so it is kept and the hub is not asked again.
  // Another level drops it and asks once.
  game->FetchRewardForLevel(1, 4);
  EXPECT_EQ(game->CurrentLevelReward->Gems, 3);
  game->FetchRewardForLevel(1, 5);
  EXPECT_FALSE(game->CurrentLevelReward);
  EXPECT_THAT(hub.rewards_asked, ElementsAre(std::pair(1, 4), std::pair(1, 5)));
}

TEST_F(PuzzleState, AReturnedLifeIsJournalled) {
  support::FakeLives lives;
  game->ReturnLife();
  EXPECT_THAT(lives.journal, ElementsAre(testing::FieldsAre(base::Now(), 4, 1, "Solved")));
}

TEST_F(PuzzleState, AFirstTapIsRememberedAcrossLaunches) {
  game->SetMyLevelFirstClick();
  game.Restart();
  // Read once through the preferences and once through the restarted game, which must both have
  // it.
  EXPECT_EQ(Preferences().GetInt("MyLevelFirstClick"), 1);
  EXPECT_EQ(game->MyLevelFirstClick, 1);
  EXPECT_EQ(game->HomeScreenFirstClick, 0);
}

TEST_F(PuzzleState, TheEditorsFilesOnlyGrow) {
  EXPECT_EQ(game->GetMaxPuzzleIndex(), 0);
  EXPECT_EQ(game->LoadPuzzleFromFile(), std::nullopt);
  for (const char* text : {"one", "two"}) {
    game->SavePuzzleToFile(text);
    // Puzzles are stored with a semicolon after each and solutions without any separator, hence
    // "one;two;" and "onetwo" below.
    game->SaveSolutionToFile(text);
  }
  game->SaveScreenShot("picture");
  // Two puzzles were saved, and the picture takes that count as its name.
  EXPECT_EQ(game.Read("LevelImagesF/2.png"), "picture");
  EXPECT_EQ(game->LoadSolutionFromFile(), "onetwo");
  std::remove(game.Path("puzzleF.txt").c_str());
  // The file is gone, yet the text still comes back, so the game answers from what it holds in
  // memory.
  EXPECT_EQ(game->LoadPuzzleFromFile(), "one;two;");
}

TEST_F(PuzzleState, CachedPicturesGoAfterTwentyDaysAway) {
  const std::string pictures[] = {"AchievementImagesN/a.png", "LevelImagesF/b.jpg",
                                  "LevelScreenPlayerImages/c.png"};
  base::CreateFolders(AppData::ACHIEVEMENT_IMAGES_DIRECTORY());
  base::CreateFolders(AppData::LEVEL_SCREEN_PLAYER_DP_DIRECTORY());
  for (const auto& picture : pictures) game.Write(picture, "x");

  // One second short of the limit, so the pictures must still be there after the restart.
  clock.Advance(std::chrono::days(20) - 1s);
  game.Restart();
  for (const auto& picture : pictures) EXPECT_TRUE(game.Read(picture)) << picture;
  // Now exactly twenty days have passed since the last launch, which is enough for all three
  // folders to lose their pictures.
  clock.Advance(std::chrono::days(20));
  game.Restart();
  for (const auto& picture : pictures) EXPECT_FALSE(game.Read(picture)) << picture;
}

TEST_F(PuzzleState, OutsideTextNamesNoFileElsewhere) {
  EXPECT_EQ(FileHelper::PathIn("/cache", "17.jpg"), "/cache/17.jpg");
  // A name that climbs out of the folder gets no path at all, and the refused name is written to
  // the log.
  EXPECT_EQ(FileHelper::PathIn("/cache", "../TAZU.db"), std::nullopt);
  EXPECT_TRUE(log.Saw("../TAZU.db"));
}

}  // namespace
}  // namespace state
