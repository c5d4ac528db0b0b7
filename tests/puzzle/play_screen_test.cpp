/*
 * Drives the play screen through whole levels and the ways out of them: stopping, speed, next and
 * previous, the win panel, lists and the menu. Runs are followed through the hero's StepBegan and
 * RunDecided events, and their effect is read from cube tags, lives and the progress record. That
 * record joins its entries with a bar, and an entry ends in world and level, both counted from 0,
 * with -1 for a world opened but not yet won in. Several tests finish with WinLevel to show that
 * the board still plays properly after what was done to it.
 */
#include "puzzle/board/home_object.h"
#include "puzzle/level/question.h"
#include "puzzle/playing.h"
#include "shell/menu/menu_controller.h"
#include "support/game/screen.h"
#include "support/game/shortcuts.h"

namespace puzzle {
namespace {

using records::PuzzleInfo;
using support::ListedLevel;

class PlayScreen : public Playing {
 protected:
  // The cells stepped on, up to the run's end.
  std::vector<Cell> RunToItsEnd() {
    std::vector<Cell> path;
    bool decided = false;
    // Both handlers write to locals of this function, so the subscriptions must end with it; keep
    // them in these local handles.
    const auto stepping = Hero().StepBegan.Subscribe([&](Cell cell) { path.push_back(cell); });
    const auto deciding = Hero().RunDecided.Subscribe([&] { decided = true; });
    game.Tap("Play");
    game.RunUntil([&] { return decided; }, 60s);
    return path;
  }

  static std::string Record() {
    return records::ProgressRecord(*hub::Hub().CurrentUser()->Progress());
  }
};

TEST_F(PlayScreen, StopPutsBackWhatTheRunUsedUp) {
  struct Case {
    int level;
    Cell cell;
    const char *before, *after;
  };
  // The third case expects an empty tag after the run, since the breakable cube has crumbled away
  // and only Stop brings it back.
  for (const Case& each : {Case{8, {2, 0}, "Shield", "Normal"}, Case{8, {5, 4}, "Mine", "Normal"},
                           Case{0, {3, 3}, "NormalBreak", ""}}) {
    Open(2, each.level);
    PlaceAnswer(game);
    const auto first = RunToItsEnd();
    EXPECT_EQ(TagAt(each.cell), each.after);
    game.RunFor(1.5s);  // The prize is shrinking.
    game.Tap("Stop");
    game.RunFor(0.5s);
    EXPECT_EQ(TagAt(each.cell), each.before);
    EXPECT_EQ(HomeObject::OnBoard()->node().Scale().x, 0.75f);
    EXPECT_FALSE(IsShown("Winpanel"));
    // The same path again shows that the whole board was restored, not just the cell looked at. A
    // mine or shield left used up could change the way the run goes.
    EXPECT_EQ(RunToItsEnd(), first);
    // Three rounds tap Play six times, more than the five lives at the start, so a life is handed
    // back in each round.
    social::LivesManager::Instance().IncreaseLife();
  }
}

TEST_F(PlayScreen, APortalTakesItsTimeAtEachSpeed) {
  Open(0, 3);
  PlaceAnswer(game);
  int steps = 0;
  const auto stepping = Hero().StepBegan.Subscribe([&] { ++steps; });
  // The run under the caption 2X is the slower one, 1.85 s against 1.6 s: the caption names the
  // speed that a tap switches to, not the one in use.
  for (const auto& [caption, time] : {std::pair("2X", 1.85), std::pair("1X", 1.6)}) {
    EXPECT_EQ(game.TextOf("Speed"), caption);
    steps = 0;
    game.Tap("Play");
    EXPECT_NEAR(game.RunUntil([&] { return steps == 2; }).count(), time, 0.04);
    game.Tap("Stop");
    game.Tap("Speed");
  }
}

TEST_F(PlayScreen, AWorldsLastLevelUnlocksTheNextOnce) {
  game.UnlockLevels(0, 49);
  // The first win opens world 1 and says so. The second finds it open, shows the plain title and
  // leaves the record as it was.
  for (const char* title : {"Reward + World Unlocked!", "Reward!"}) {
    Open(0, 49);
    WinLevel(game);
    game.RunUntilShown(title);
    EXPECT_EQ(game.TextOf("UpNext"), "World-2");
    EXPECT_EQ(Record(), "1_0_49|1_1_-1");
    EXPECT_EQ(hub::Hub().HighestUnlockedWorld, 1);
    EXPECT_EQ(support::TapPoints("Home").size(), 1);
    game.Tap("Next World");
    game.RunFor(5s);
  }
}

TEST_F(PlayScreen, TheVeryLastLevelLeadsHomeToTheMap) {
  game.UnlockLevels(2, 49);
  for (const bool by_back_key : {true, false}) {
    Open(2, 49);
    WinLevel(game);
    game.RunUntilShown("Reward!");
    EXPECT_FALSE(game.Shows("UpNext") || game.Shows("Up next:"));
    // One way home, named as everywhere, and none to a next world.
    EXPECT_FALSE(game.Shows("Next World"));
    EXPECT_EQ(game.TextOf("Home"), "Home");
    EXPECT_EQ(support::TapPoints("Home").size(), 1);
    // Both ways out of the win panel must end on the world map, so the last level is won once for
    // each.
    by_back_key ? game.Back() : game.Tap("Home");
    game.RunFor(5s);
    EXPECT_EQ(Record(), "1_0_49|1_1_49|1_2_49|1_3_-1");
    EXPECT_EQ(shell::MenuController::GetCurrentMenuState(), records::MenuState::SelectWorld);
  }
  // The record now holds an entry for world 3, though worlds end at 2. The game must be able to
  // start again from such a record.
  game.Restart();
}

TEST_F(PlayScreen, PreviousAndNextWrapAndALaterMoveCancelsTheEarlier) {
  Open(0, 0);
  game.Tap("PreviousLevel");
  AwaitBoard();
  EXPECT_EQ(game.TextOf("LevelNumber"), "Level :50");

  // From level 50 the next one wraps round to the first, whose tutorial has to be closed before
  // going on.
  Screen().OnRightButton();
  game.RunFor(0.3s);
  game.Back();  // The first level's tutorial.
  // Called directly, with no game time between, so the second move comes while the first is
  // pending. Two steps on from level 1 must give level 3, and one board only.
  for (int i = 0; i < 2; ++i) Screen().OnRightButton();
  AwaitBoard();
  EXPECT_EQ(game.TextOf("LevelNumber"), "Level :3");
  WinLevel(game);
}

TEST_F(PlayScreen, APendingChallengeBarsTheNextLevel) {
  Open(0, 0);
  WinLevel(game);
  // The challenge is added once the win panel is up, so it is Next that meets it. Next is refused
  // and the panel stays, but Levels still leads out.
  hub::Hub().ReceivedChallengeList.push_back(std::make_shared<records::ChallengeInfo>(
      records::ChallengeInfo{.Challengers = {{.FbId = "ann"}}}));
  game.Tap("Next");
  game.RunUntilShown("Clear your pending challenge first to proceed.");
  EXPECT_EQ(game.TextOf("LevelNumber"), "Level :1");
  EXPECT_TRUE(IsShown("Winpanel"));
  game.Tap("Levels");
  game.RunFor(2s);
  EXPECT_EQ(shell::MenuController::GetCurrentMenuState(), records::MenuState::SelectPuzzle);
}

TEST_F(PlayScreen, AListIsPlayedToItsEndWithoutTouchingProgress) {
  const std::string before = Record();
  OpenFromList(game, {std::make_shared<PuzzleInfo>(ListedLevel(0, 0)),
                      std::make_shared<PuzzleInfo>(ListedLevel(1, 19))});
  // Unlike the levels of a world, a list does not wrap: going left from its first entry stays
  // there, and going right from its last leaves the counter at 1.
  Screen().OnLeftButton();
  WinLevel(game);
  game.Tap("Next");
  AwaitBoard();
  WinLevel(game);
  game.RunFor(1s);
  EXPECT_FALSE(game.CanTap("Next"));
  Screen().OnRightButton();
  EXPECT_EQ(shell::PuzzleState().currPuzzleCounter, 1);
  EXPECT_EQ(Record(), before);
}

TEST_F(PlayScreen, ALevelThatDoesNotReadCostsNothingAndCanBeLeft) {
  Open(0, 1);
  // World 7 is what makes this level unreadable. A good level is opened before it, so a home left
  // over from that board would show up below.
  OpenCustom(std::string(49, '1') + ",7,0,0,1,1,U,1,0,0,0,0,0,0");
  EXPECT_FALSE(HomeObject::OnBoard());
  EXPECT_FALSE(game.CanTap("Play") || game.CanTap("Hint") || game.CanTap("Reset"));
  // Calls the toggle past the disabled button: even then no run may start and no life be taken.
  Screen().TogglePlay();
  EXPECT_EQ(Lives(), 5);
  game.Back();
  game.Tap("Yes");
  EXPECT_TRUE(shell::IsMenuInFront());
}

TEST_F(PlayScreen, BeingHiddenEndsARunAndADrag) {
  Open(2, 0);
  game.Tap("Play");
  game.RunFor(1.2s);  // Two cubes have crumbled.
  // Opens another level in the middle of the run, and then the menu is shown in the middle of a
  // drag. The release arrives with the board hidden, and winning afterwards shows that neither the
  // run nor the drag left anything behind.
  Open(0, 1);
  DragOver(game, Powers::Arrow, {3, 3});
  shell::SceneSwitcher::Instance().SwitchToMenuScene(false);
  game.Release();
  Open(0, 1);
  WinLevel(game);
}

TEST_F(PlayScreen, ALevelOfTheSetIsWonInTheWorldThatListsIt) {
  game.UnlockLevels(1, 0);
  const std::string before = Record();
  // The server's set may list a level in another world than the one that its string names.
  const PuzzleInfo stray = ListedLevel(0, 49);
  shell::PuzzleState().p.UpdateLocalPuzzle(1, 0, stray.Question, stray.Solution);
  Open(1, 0);
  // The string names world 0, but the slot it was put in is world 1, level 0. The slot decides, so
  // the win is recorded as 1_1_0.
  EXPECT_EQ(Question::currentWorld, 1);
  EXPECT_EQ(Question::currentLevel, 0);
  WinLevel(game);
  EXPECT_EQ(Record(), "1_0_49|1_1_0") << before;
}

}  // namespace
}  // namespace puzzle
