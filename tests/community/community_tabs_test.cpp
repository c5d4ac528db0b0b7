/*
 * Drives the community screen's level tabs in a simulated game and checks their rows, fetches,
 * favourites, errors and play state. The fixture opens the screen before each test; a test then
 * taps buttons, calls the shown tab directly, or stages an answer by filling the hub's puzzle
 * store and raising its event. ShownTab() and List() look the tab up at each call, so they follow
 * whichever tab was opened last. Open and Press wait for the spinner to go, while a direct call to
 * the tab needs a Settle after it before its outcome can be read.
 */
#include <gmock/gmock.h>
#include <filesystem>
#include <set>

#include "community/level_lists.h"
#include "shell/canvas/common_canvas_manager.h"
#include "state/app_data.h"
#include "support/game/board.h"

namespace community {
namespace {

using hub::Hub;
using records::PuzzleInfo;
using records::PuzzleType;
using shell::PuzzleState;

class CommunityTabs : public testing::Test {
 protected:
  // The body runs after the member `game` is built, although that is declared further down. A test
  // that opens no other tab works on the top-rated one, which is the list that Deliver replaces.
  CommunityTabs() { Open(game, "Community"); }

  // As if the server had answered the top-rated tab with these.
  void Deliver(const std::vector<PuzzleInfo>& levels) {
    Hub().PuzzleStore.ClearStore(PuzzleType::TOPRATED);
    for (const PuzzleInfo& level : levels) {
      // Each level is copied into a record of its own, so callers may pass temporaries, and equal
      // levels still make distinct records.
      Hub().PuzzleStore.AddPuzzle(std::make_shared<PuzzleInfo>(level), PuzzleType::TOPRATED);
    }
    // Raised only once the store is full, so that whoever reads the store on this event finds the
    // whole list.
    Hub().OnTopRatedPuzzlesSuccess.Raise();
    game.Frame();
  }

  static bool HeartIsLit(int row) {
    return !PartOf(row, "ButtonFavourite").Get<ui::Button>().image->sprite.monochrome;
  }

  support::GameDriver game{{.network = support::Network::kSocial}};
};

TEST_F(CommunityTabs, EachListsTheServersLevelsInItsOrder) {
  const std::tuple<const char*, PuzzleType, const char*> kTabs[] = {
      {"New", PuzzleType::COMMUNITYLEVELNEW, "NewCommunityLevel1"},
      {"By Friends", PuzzleType::BYFRIENDS, "CommunityByFriends1"},
      {"Top Rated", PuzzleType::TOPRATED, "TopRated1"}};
  for (const auto& [tab, type, second_row] : kTabs) {
    Open(game, tab);
    const auto& stored = Hub().PuzzleStore.ListOf(type);
    ASSERT_EQ(List().TotalCount(), std::ssize(stored)) << tab;
    EXPECT_EQ(List().RowAt(1)->name, second_row);
    // Rows count from 0 and the label from 1: row 1 reads "2", while its node's name ends in 1.
    EXPECT_EQ(TextIn(1, "Index"), "2");
    EXPECT_EQ(TextIn(1, "LevelName"), stored.at(1)->PuzzleId);
    EXPECT_THAT(TextIn(1, "CreatorName"), testing::AnyOf("Ada", "Bruno", "Cyra", "Dilan"));
  }
}

TEST_F(CommunityTabs, ARowShowsItsFactsAndNothingOfTheLevelBefore) {
  // Ten letters are one too many for the top-rated row, which shows seven and two dots; the nine
  // of "Alexandra" fit whole.
  Hub().FriendStore.GetFriend("sample-ada")->SetFriendName("Wilhelmina");
  Hub().FriendStore.GetFriend("sample-di")->SetFriendName("Alexandra");
  // The creator is matched to a friend by the part before the @, and in either case of letters:
  // SAMPLE-DI finds sample-di. World counts from 0, so 2 is shown as 3, and the default as 1.
  Deliver({{.PuzzleId = "a", .Creator = "sample-ada@game.example"},
           {.PuzzleId = "b", .Creator = "SAMPLE-DI", .Rating = 12, .World = 2}});
  EXPECT_EQ(support::TextsUnder(*List().RowAt(0)),
            (std::vector<std::string>{"1", "Level", "a", "World", "1", "Ratings - 0", "Wilhelm..",
                                      "Play"}));
  EXPECT_EQ(TextIn(1, "CreatorName"), "Alexandra");
  EXPECT_EQ(TextIn(1, "WorldName"), "3");

  // As many levels as before, but without creators: a row that only filled in what it was given
  // would still show the old name and picture.
  Deliver({{.PuzzleId = "c"}, {.PuzzleId = "d"}});
  for (const int row : {0, 1}) {
    EXPECT_EQ(TextIn(row, "CreatorName"), "");
    EXPECT_EQ(PartOf(row, "UserDP").Get<ui::Image>().sprite.texture,
              shell::CommonCanvasManager::Instance().DefaultUserDPSprite);
  }

  Hub().FriendStore.GetFriend("sample-di")->SetFriendName("Wilhelmina");
  // This tab shows the same ten letters uncut.
  Open(game, "New");
  EXPECT_EQ(TextIn(0, "CreatorName"), "Wilhelmina");
}

TEST_F(CommunityTabs, AStrangersPictureIsCachedButNoIdLeadsOutOfTheCache) {
  // Taken before Deliver replaces the list it comes from.
  const std::string question = ShownTab().GetPuzzle(0)->Question;
  const std::string cached = state::AppData::AVATAR_DIRECTORY() + "/sample-bo.png";
  // With no friends stored both creators are strangers, and with the old file gone its return
  // proves that the picture was fetched.
  Hub().FriendStore.ClearStore();
  std::filesystem::remove(cached);
  Deliver({{.PuzzleId = "../x", .Creator = "../x@game.example", .Question = question},
           {.PuzzleId = "1", .Creator = "sample-bo@game.example", .Question = "no level"}});
  game.RunUntil([&] { return std::filesystem::exists(cached); });
  // The first picture's arrival says nothing of the other one, which gets this time to turn up. Id
  // and creator both hold "../x", so a file named after either would have the stem x, in whichever
  // folder it landed.
  game.RunFor(3s);
  for (const auto& file : std::filesystem::recursive_directory_iterator(game.DataFolder())) {
    EXPECT_NE(file.path().stem(), "x");
  }
}

TEST_F(CommunityTabs, APullFetchesOnlyBeyondItsMark) {
  // Position 1 is the top of the list, so this is a pull of 0.19 beyond it. That is too little
  // here, though the friends' tab of My Levels already fetches at it.
  EXPECT_FALSE(FetchesAnew(game, [] { List().SetVerticalNormalizedPosition(1.19f); }));
  EXPECT_TRUE(FetchesAnew(game, [&] { game.Drag({640, 560}, {640, 20}); }));
}

TEST_F(CommunityTabs, ARowPlaysItsLevel) {
  const auto level = ShownTab().GetPuzzle(2);
  const int count = List().TotalCount();
  // The thumbnail only chooses the level: the row becomes the counter and the list's size the
  // length. The Play button tapped below starts it.
  Press(game, 2, "LevelThumbNail");
  EXPECT_EQ(PuzzleState().currentPuzzleType, PuzzleType::TOPRATED);
  EXPECT_EQ(PuzzleState().currPuzzleCounter, 2);
  EXPECT_EQ(PuzzleState().tempPuzzleLength, count);
  EXPECT_EQ(PuzzleState().tempPuzzleId, level->PuzzleId);

  game.Tap("Play");
  game.RunUntil([] { return PuzzleState().currentScene == records::CurrentScene::Play; });
  game.RunFor(3s);
  EXPECT_EQ(PuzzleState().tempPuzzle, level->Question);
}

TEST_F(CommunityTabs, ALevelTakenWhileItsListIsRefetchedNeverComesNextAgain) {
  Open(game, "New");
  // A level is published, and the next answer lists it first.
  bool published = false;
  const auto subscription = Hub().OnSavePuzzleSuccess.Subscribe([&](auto&) { published = true; });
  Hub().SavePuzzle(0, PuzzleState().p.GetCurrentPuzzle(0, 7),
                   PuzzleState().p.GetCurrentPuzzleSolution(0, 7));
  game.RunUntil([&] { return published; });

  // The rows stay while the list is asked for again.
  ShownTab().FetchPuzzles();
  // No frame has run since the fetch was asked for, so this takes row 1 of the old list. The new
  // answer puts the published level first and moves this one to 2, which is just where a step on
  // from the old position, 1 + 1, would find it again.
  ShownTab().PlayButtonClicked(1);
  const std::string played = PuzzleState().tempPuzzleId;
  Settle(game);
  shell::CommonCanvasManager::Instance().OnPlayButton();
  game.RunUntil([] { return PuzzleState().currentScene == records::CurrentScene::Play; });
  game.RunFor(3s);
  support::WinLevel(game);
  if (game.CanTap("Next")) {
    game.Tap("Next");
    game.RunFor(1s);
    EXPECT_NE(PuzzleState().tempPuzzleId, played);
  }
}

TEST_F(CommunityTabs, AChallengeOpensTheStakeForItsLevel) {
  Press(game, 1, "ButtonChallenge");
  EXPECT_TRUE(shell::CommonCanvasManager::Instance().BiddingPanel->Active());
  EXPECT_EQ(PuzzleState().tempPuzzleId, TextIn(1, "LevelName"));
}

TEST_F(CommunityTabs, OnlyTheFavouriteChangeItAskedForIsApplied) {
  ShownTab().AddToFavourite(1);
  // Asked for while the first change is still under way, so it is dropped, and only row 1 lights
  // up.
  ShownTab().AddToFavourite(2);
  Settle(game);
  EXPECT_TRUE(HeartIsLit(1));
  EXPECT_FALSE(HeartIsLit(2));

  // A success that this tab did not ask for. Refilling the cells draws the hearts from the records
  // again, so a record wrongly changed would show.
  Hub().OnRemovePuzzleFromFavouriteSuccess.Raise(true);
  List().RefillCells();
  game.Frame();
  EXPECT_TRUE(HeartIsLit(1));

  Press(game, 1, "ButtonFavourite");
  EXPECT_FALSE(HeartIsLit(1));
  Open(game, "New");
  const auto& fetched = Hub().PuzzleStore.ListOf(PuzzleType::COMMUNITYLEVELNEW);
  EXPECT_EQ(std::ranges::count(fetched, true, &PuzzleInfo::IsFavourite), 0);
}

TEST_F(CommunityTabs, OnlyItsOwnErrorEmptiesATab) {
  // The error names another list, so this one keeps its rows.
  Hub().OnGetPuzzlesError.Raise("0 Puzzles", PuzzleType::FAVOURITE);
  EXPECT_GT(List().TotalCount(), 0);

  PuzzleState().unlockedWorld = -1;  // The server has no levels for that.
  Open(game, "New");
  EXPECT_EQ(List().TotalCount(), 0);
  EXPECT_TRUE(ShowsEmptyNotice());
  game.RunUntilShown(kFailureToast);
  // Row 0 does not exist in an empty list: neither call may choose a level or start the spinner.
  ShownTab().PlayButtonClicked(0);
  ShownTab().AddToFavourite(0);
  EXPECT_FALSE(PuzzleState().isTempPuzzle || Spinning());

  PuzzleState().unlockedWorld = 0;
  EXPECT_TRUE(FetchesAnew(game, [&] { game.Drag({640, 560}, {640, 20}); }));
  EXPECT_FALSE(ShowsEmptyNotice());
}

TEST_F(CommunityTabs, NoRequestLeavesTheSpinnerOnWhenTheNetworkHasGone) {
  game.network.SetReachable(false);
  game.RunFor(3s);
  // Press ends in Settle, which waits for the spinner to go, so a spinner left on would hold the
  // test up here.
  Press(game, 0, "ButtonFavourite");
  game.RunUntilShown(kConnectionToast);
  EXPECT_FALSE(HeartIsLit(0));
  Press(game, 0, "ButtonChallenge");
  ShownTab().FetchPuzzles();
  Settle(game);
  EXPECT_TRUE(ShowsEmptyNotice());
}

TEST_F(CommunityTabs, AThousandLevelsTakeOneScreenfulOfRows) {
  constexpr int kLevels = 1000;
  std::vector<PuzzleInfo> levels(kLevels, *ShownTab().GetPuzzle(0));
  // The ids run from 1 to 1000, so the last row, 999, holds "1000".
  for (int number = 0; PuzzleInfo & level : levels) level.PuzzleId = std::to_string(++number);
  Deliver(levels);

  // A recycled row keeps its address, so the set counts the distinct rows made during the whole
  // scroll, from position 1 at the top to 0 at the bottom.
  std::set<const engine::Node*> rows;
  for (int step = kLevels; step >= 0; --step) {
    List().SetVerticalNormalizedPosition(static_cast<float>(step) / kLevels);
    game.Frame();
    for (const auto& row : List().Content().node().Children()) rows.insert(row.get());
  }
  EXPECT_LE(rows.size(), 6u);
  EXPECT_TRUE(support::CutTexts().empty());
  Press(game, kLevels - 1, "ButtonPlay");
  EXPECT_EQ(PuzzleState().tempPuzzleId, "1000");
}

}  // namespace
}  // namespace community
