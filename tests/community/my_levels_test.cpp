/*
 * Tests the created, friends' and favourite tabs of the My Levels screen: what they list, when
 * they fetch again, and how a favourite changed in one place shows in the others. Tests of the
 * created and friends' tabs build their own game, as they need different networks, while those of
 * the favourite tab share a fixture that marks three levels first. Error events raised on the hub
 * stand in for failed answers, and FetchesAnew tells a new fetch from a kept list by whether the
 * first record is still the same object.
 */
#include "community/level_lists.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/launch/reset_manager.h"
#include "support/game/board.h"

namespace community {
namespace {

using hub::Hub;
using records::PuzzleType;
using shell::PuzzleState;
using support::GameDriver;
using support::Network;

// Stores one of the game's own levels as if the player had built it. Callers make the GameDriver
// first, as this works on the running game's state. A failed ASSERT leaves only this function, and
// the test goes on.
void SaveOnDevice(int level) {
  state::LoadSavePuzzle& state = PuzzleState();
  state.CreatedPuzzleQuestion = state.p.GetCurrentPuzzle(0, level);
  state.CreatedPuzzleAnswer = state.p.GetCurrentPuzzleSolution(0, level);
  ASSERT_TRUE(state.SaveCreatedPuzzle());
}

TEST(CreatedTab, LevelsMadeOfflineArePendingUntilTheyAreUploaded) {
  GameDriver game({.network = Network::kOffline});
  SaveOnDevice(3);
  SaveOnDevice(4);
  Open(game, "My Levels");
  game.RunUntilShown("Could not connect to internet, displaying locally saved puzzles");
  // TextOf joins the labels it finds with a bar, so this also proves that there are exactly two
  // rows.
  EXPECT_EQ(game.TextOf("LevelName"), "Pending|Pending");
  // The thumbnails come some frames after the rows, so the test waits for one before it asks for
  // its texture.
  game.RunUntil(
      [] { return PartOf(1, "LevelThumbNail").Get<ui::Image>().sprite.texture != nullptr; });
  EXPECT_TRUE(ShownTab().GetTex(1));

  Press(game, 0, "ButtonPlay");
  EXPECT_EQ(PuzzleState().tempPuzzleLength, 1) << "the hub's list has no next level to give";
  game.Back();
  Press(game, 0, "ButtonFavourite");
  EXPECT_TRUE(game.Shows("Cannot connect to internet."));
  game.Back();

  game.network.SetReachable(true);
  game.RunUntil([&] { return !game.Shows("Pending"); });
  // Read only now, because until the upload the label says "Pending" in place of an id.
  const std::string id = TextIn(1, "LevelName");
  Press(game, 1, "ButtonFavourite");
  Open(game, "Favourite");
  // Equality with a single id also shows that no other level is listed.
  EXPECT_EQ(game.TextOf("LevelName"), id);

  Press(game, 0, "ButtonFavourite");
  EXPECT_EQ(List().TotalCount(), 0);
  EXPECT_TRUE(ShowsEmptyNotice());
  Open(game, "Created");
  EXPECT_EQ(List().TotalCount(), 2);
  // The removal was made in the favourite tab, and must have reached the created tab's records
  // too.
  EXPECT_FALSE(ShownTab().GetPuzzle(0)->IsFavourite || ShownTab().GetPuzzle(1)->IsFavourite);
}

TEST(CreatedTab, OfflineOffersNoCreateThatTheMapHides) {
  GameDriver game({.network = Network::kOffline});
  Open(game, "My Levels");
  EXPECT_TRUE(ShowsEmptyNotice());
  EXPECT_TRUE(game.Shows("Go online to build a level."));
  EXPECT_FALSE(game.Shows("Tap Create on the map"));
}

TEST(CreatedTab, ALevelThatTheServerLacksIsListedButCannotBeSent) {
  GameDriver game;
  SaveOnDevice(3);
  Open(game, "My Levels");
  EXPECT_TRUE(ShowsEmptyNotice()) << "the server has none, and the one kept here is listed too";
  EXPECT_EQ(game.TextOf("LevelName"), "Pending");

  Press(game, 0, "ButtonFavourite");
  game.RunUntilShown("Something went wrong, please try again after sometime.");
  Press(game, 0, "ButtonChallenge");
  EXPECT_TRUE(game.Shows("Please login with facebook."));
  game.Back();

  // A timeout tells nothing of what the server holds, so the notice goes and the row stays. "0
  // Puzzles" below is an answer, and brings the notice back, again without touching the level kept
  // on the device.
  Hub().OnGetPuzzlesError.Raise("Timeout", PuzzleType::CREATED);
  game.RunUntilShown(kConnectionToast);
  EXPECT_FALSE(ShowsEmptyNotice());
  EXPECT_EQ(game.TextOf("LevelName"), "Pending");

  Hub().OnGetPuzzlesError.Raise("0 Puzzles", PuzzleType::CREATED);
  game.RunFor(0.5s);
  EXPECT_TRUE(ShowsEmptyNotice());
  EXPECT_EQ(game.TextOf("LevelName"), "Pending");
}

TEST(CreatedTab, KeepsItsListUntilAPullOrALogout) {
  GameDriver game;
  SaveOnDevice(3);
  // After the restart the level can only come from what was saved on the device.
  game.Restart();
  Open(game, "My Levels");
  ASSERT_EQ(List().TotalCount(), 1);
  // One count for each fetch: this first showing, then one for each of the two pulls below, which
  // makes 3 at the end. Coming back from the favourite tab adds none.
  EXPECT_EQ(game.analytics.Count("My Levels Tabs_created"), 1);

  EXPECT_FALSE(FetchesAnew(game, [&] {
    // Another list's error must not make this one fetch again.
    Hub().OnGetPuzzlesError.Raise("0 Puzzles", PuzzleType::FAVOURITE);
    Open(game, "Favourite");
    Open(game, "Created");
  }));
  // With one row, a short pull is enough, and a long one still fetches once.
  EXPECT_TRUE(FetchesAnew(game, [&] { game.Drag({640, 300}, {640, 260}); }));
  // Held past the mark for many frames, yet the total below allows it a single fetch.
  EXPECT_TRUE(FetchesAnew(game, [&] { game.Drag({640, 400}, {640, 20}, 2s); }));
  EXPECT_EQ(game.analytics.Count("My Levels Tabs_created"), 3);

  Open(game, "Favourite");
  shell::LogOut();
  game.RunUntil([&] { return game.CanTap("My Levels"); });
  game.Tap("My Levels");
  // Opening the screen again after the logout must leave no reset pending.
  EXPECT_FALSE(shell::ResetManager::Instance().ResetCreatedLevels);
}

class Favourites : public testing::Test {
 protected:
  // Marks the friends' first three levels, and opens the favourite tab.
  Favourites() {
    Open(game, "My Levels");
    Open(game, "By Friends");
    // One at a time, as Press waits for each change to finish; one asked for during another would
    // not be applied.
    for (const int row : {0, 1, 2}) Press(game, row, "ButtonFavourite");
    Open(game, "Favourite");
  }

  GameDriver game{{.network = Network::kSocial}};
};

TEST_F(Favourites, RowsMoveUpAfterARemovalAndActOnTheirOwnLevels) {
  // The records are kept to compare by identity: after the removal the store must hold these same
  // objects, not fetched copies.
  const auto second = ShownTab().GetPuzzle(1);
  const auto third = ShownTab().GetPuzzle(2);
  ShownTab().RemoveFromFavourite(0);
  // No frame has run yet. The rows take no taps while the removal is under way, since their
  // numbers are about to shift.
  EXPECT_FALSE(game.CanTap("ButtonPlay"));
  Settle(game);
  EXPECT_EQ(game.TextOf("Index"), "1|2");
  EXPECT_EQ(List().RowAt(1)->name, "My Level Favourite1");
  EXPECT_EQ(Hub().PuzzleStore.ListOf(PuzzleType::FAVOURITE), (records::PuzzleList{second, third}));

  // Row 1 now stands for what was the third level, and row 0 for the second. A button that
  // remembered its old row would act on the wrong one.
  Press(game, 1, "ButtonShare");
  EXPECT_EQ(PuzzleState().tempCreator, third->Creator);
  game.Back();
  Press(game, 0, "ButtonPlay");
  EXPECT_EQ(PuzzleState().tempPuzzleId, second->PuzzleId);
  EXPECT_EQ(PuzzleState().tempPuzzleLength, 2);
  game.Back();

  // The friends' tab keeps its rows in place: the removed level is still its first, only unmarked,
  // and the second is still marked.
  Open(game, "By Friends");
  EXPECT_FALSE(ShownTab().GetPuzzle(0)->IsFavourite);
  EXPECT_TRUE(ShownTab().GetPuzzle(1)->IsFavourite);
}

TEST_F(Favourites, ARemovalKeepsTheRestOfTheListForTheNextShowing) {
  Press(game, 0, "ButtonFavourite");
  ASSERT_EQ(List().TotalCount(), 2);
  EXPECT_FALSE(FetchesAnew(game, [&] {
    Open(game, "Created");
    Open(game, "Favourite");
  }));
  EXPECT_EQ(List().TotalCount(), 2);
}

TEST_F(Favourites, AFailedRemovalOrSomebodyElsesKeepsTheRows) {
  // Nothing was asked for here, so this success belongs to somebody else and must remove no row.
  Hub().OnRemovePuzzleFromFavouriteSuccess.Raise(true);
  // Changes the shown record itself, so the removal asks for an id that the server does not know.
  ShownTab().GetPuzzle(1)->PuzzleId = "unknown";
  Press(game, 1, "ButtonFavourite");
  game.RunUntilShown(kFailureToast);
  EXPECT_EQ(List().TotalCount(), 3);
  // The rows must take taps again after the failure, not only after a success.
  EXPECT_TRUE(game.CanTap("ButtonPlay"));
}

TEST_F(Favourites, OneAddedOnAnotherScreenIsListedAtTheNextShowing) {
  Open(game, "By Friends");
  // Goes to the hub past the tabs, as another screen would. The favourite list gets its fourth
  // level only by fetching when it is next shown.
  Hub().AddPuzzleToFavourite(ShownTab().GetPuzzle(3)->PuzzleId);
  game.RunFor(1s);
  Open(game, "Favourite");
  EXPECT_EQ(List().TotalCount(), 4);
}

TEST_F(Favourites, AMakersPictureOpensTheProfile) {
  Press(game, 0, "UserDP");
  EXPECT_TRUE(shell::CommonCanvasManager::Instance().UserInfoPanel->Active());
}

TEST(FriendsLevelsTab, RefreshesAtAShorterPullAndKeepsItsRowsOnAFailure) {
  GameDriver game({.network = Network::kSocial});
  Open(game, "My Levels");
  Open(game, "By Friends");
  // The mark lies between these two pulls: 0.14 beyond the top does nothing, and 0.19 fetches.
  EXPECT_FALSE(FetchesAnew(game, [] { List().SetVerticalNormalizedPosition(1.14f); }));
  EXPECT_TRUE(FetchesAnew(game, [] { List().SetVerticalNormalizedPosition(1.19f); }));

  const int count = List().TotalCount();
  Hub().OnGetPuzzlesError.Raise("Timeout", PuzzleType::BYFRIENDS);
  game.RunUntilShown(kConnectionToast);
  EXPECT_EQ(List().TotalCount(), count);
  // Unlike on the community screen, an answer of no levels keeps the old rows here and shows the
  // notice along with them.
  Hub().OnGetPuzzlesError.Raise("0 Puzzles", PuzzleType::BYFRIENDS);
  game.RunFor(0.5s);
  EXPECT_EQ(List().TotalCount(), count);
  EXPECT_TRUE(ShowsEmptyNotice());
}

// A tab's own favourite change marks its rows, and costs no fetch at its next showing.
TEST(FriendsLevelsTab, KeepsItsListThroughItsOwnFavourites) {
  GameDriver game({.network = Network::kSocial});
  Open(game, "My Levels");
  Open(game, "By Friends");
  Press(game, 0, "ButtonFavourite");
  EXPECT_FALSE(FetchesAnew(game, [&] {
    Open(game, "Created");
    Open(game, "By Friends");
  }));
  EXPECT_TRUE(ShownTab().GetPuzzle(0)->IsFavourite);
}

TEST(FriendsLevelsTab, ShowsTheFavouritesMarkedOnOtherScreens) {
  GameDriver game({.network = Network::kSocial});
  const auto lit = [](int row) {
    return !PartOf(row, "ButtonFavourite").Get<ui::Button>().image->sprite.monochrome;
  };
  Open(game, "My Levels");
  Open(game, "By Friends");
  // Both must start unlit, or the checks below would prove nothing.
  ASSERT_FALSE(lit(0) || lit(1));
  game.Back();

  // The community screen lists the same levels, with records of its own.
  Open(game, "Community");
  Open(game, "By Friends");
  Press(game, 0, "ButtonFavourite");
  game.Back();
  Open(game, "My Levels");
  EXPECT_TRUE(lit(0));

  // The win of a level offers to keep it too, and marks no list.
  Press(game, 1, "ButtonPlay");
  shell::CommonCanvasManager::Instance().OnPlayButton();
  game.RunUntil([] { return PuzzleState().currentScene == records::CurrentScene::Play; });
  game.RunFor(3s);
  support::WinLevel(game);
  game.Tap("Favourite");
  Settle(game);
  game.Tap("Levels");
  Settle(game);
  // The favourite added after the win must show on row 1, and the earlier one must not be lost by
  // it.
  EXPECT_TRUE(lit(1));
  EXPECT_TRUE(lit(0));
}

}  // namespace
}  // namespace community
