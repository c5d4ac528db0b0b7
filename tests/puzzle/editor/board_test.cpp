/*
 * Drives the level editor by taps, strokes and drags, and compares the tags of the cells and the
 * strings that a save would send. EditorBoard starts in the editor, and its Strings has the board
 * write its question and answer into the shared puzzle state before reading them there.
 * EditorVisit starts outside the editor, for tests that must set something up before it opens.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "platform/preferences.h"
#include "puzzle/editor/editing.h"

namespace puzzle {
namespace {

class EditorBoard : public Editing {
 protected:
  void Tap(Cell cell) { game.TapAt(PixelOf(cell)); }
  bool InHand(Tool tool) { return ToolButton(game, tool).Get<ui::Button>().Selected(); }

  // What a save would send, less the question's cells.
  static std::string Strings() {
    // Has to come first, since the strings below are otherwise those of an earlier board. Cutting
    // off the cells leaves a question that begins with a comma.
    Board().SetQuestionAndAnswer();
    return shell::PuzzleState().CreatedPuzzleQuestion.substr(kAllCells.size()) + ' ' +
           shell::PuzzleState().CreatedPuzzleAnswer;
  }
};

TEST_F(EditorBoard, AStrokePaintsButLeavesEmptyThePlaceThatItsPressCleared) {
  Paint(game, {{3, 3}});
  // The press lands on the cube and clears it. The stroke then paints {3, 2} and comes back over
  // {3, 3}, which must not be filled again.
  Paint(game, {{3, 3}, {3, 2}, {3, 3}});
  EXPECT_EQ(TagAt({3, 3}), "");
  EXPECT_EQ(TagAt({3, 2}), "Normal");

  game.Tap("Build");
  Tap({3, 3});
  Tap({3, 2});
  // Of the two taps, one met an empty place and one a cube, so the board is empty only if the
  // first painted nothing and the second cleared.
  EXPECT_FALSE(Board().IsThereAnyProgress());
}

TEST_F(EditorBoard, TheWorldFollowsWhatIsOnTheBoard) {
  const Cell cube{3, 3}, place{5, 5};
  Paint(game, {cube});
  const std::string plain = Strings();
  const struct {
    Tool tool;
    const char* tag;
    int world;
  } cases[] = {{Tool::BuildDry, "NormalDry", 2}, {Tool::BuildBreak, "NormalBreak", 3},
               {Tool::Mine, "Mine", 3},          {Tool::Shield, "Shield", 3},
               {Tool::Arrow, "Left", 1},         {Tool::Portal, "Portal", 1},
               {Tool::Slider, "SLeft", 1},       {Tool::Jumper, "Jump", 2},
               {Tool::Jumper2, "Jump2", 2},      {Tool::JumperD, "JumpD", 3}};
  for (const auto& [tool, tag, world] : cases) {
    SCOPED_TRACE(tag);
    // A painting tool makes its own cube on an empty place; the others need a cube that is already
    // there.
    const Cell cell = Paints(tool) ? place : cube;
    const bool directed = NeedsDirection(*KindMadeBy(tool));
    Use(game, tool, cell, directed ? std::optional(Direction::Left) : std::nullopt);
    EXPECT_EQ(TagAt(cell), tag);
    EXPECT_EQ(Board().GetMaxWorldIndex(), world);

    Tap(cell);
    // Tapping a directed piece asks for its direction again, and cancelling that takes the piece
    // off.
    if (directed) game.Tap("Cancel");
    EXPECT_EQ(TagAt(cell), Paints(tool) ? "" : "Normal");
    // Compared whole, so that the world too must fall back once the piece is gone.
    EXPECT_EQ(Strings(), plain);
  }
}

TEST_F(EditorBoard, TheAnswerHoldsWholePortalPairsOnly) {
  const std::vector<Cell> cubes{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
  Paint(game, cubes);
  for (const Cell cell : cubes) Use(game, Tool::Portal, cell);
  // Five portals are on the board but the answer lists four, 11, 22, 33 and 44. The fifth, at {5,
  // 5}, has no partner and is left out.
  EXPECT_EQ(Strings(), ",0,0,0,0,0,U,0,5,0,0,0,0,0 0,;4,11,22,33,44,;0,;0,;0,;0,#");

  // Taking one end away takes its partner off as well. The portal then put back on {1, 1} pairs
  // with the one waiting at {5, 5}, in either order.
  Tap({2, 2});
  EXPECT_EQ(TagAt({1, 1}), "Normal");
  Tap({1, 1});
  EXPECT_THAT(Strings(), testing::AnyOf(testing::HasSubstr(";4,33,44,11,55,;"),
                                        testing::HasSubstr(";4,33,44,55,11,;")));
}

TEST_F(EditorBoard, ATestRunNeedsOneStartWithItsDirectionAndOneHome) {
  game.Tap("Play");
  game.RunUntilShown("Start/End not placed.", 0.5s);
  game.RunFor(1.1s);
  EXPECT_FALSE(game.Shows("Start/End not placed."));

  Paint(game, {{3, 3}, {3, 2}, {5, 5}});
  Use(game, Tool::BuildDry, {1, 1});
  Use(game, Tool::Home, {1, 1});
  EXPECT_EQ(TagAt({1, 1}), "NormalDry");
  Use(game, Tool::Home, {3, 2});
  Use(game, Tool::Start, {3, 3});
  // The start is on its cube but has no direction yet, so it does not count as placed.
  game.Tap("Play");
  game.RunUntilShown("Start/End not placed.", 0.5s);
  Choose(game, Direction::Right);
  EXPECT_FALSE(InHand(Tool::Start));

  Use(game, Tool::Start, {5, 5});
  game.RunUntilShown("Start Already Placed.", 0.5s);
  Drop(game, Tool::Home, {5, 5});
  game.RunUntilShown("Home Already Placed.", 0.5s);
  EXPECT_EQ(TagAt({5, 5}), "Normal");
  WinTestRun(game);
}

TEST_F(EditorBoard, AFallLastsUntilStopAndTheRunLeavesNoTrace) {
  BuildLevelOfEverything(game);
  // Without this arrow the level can be won; with it the run falls.
  Use(game, Tool::Arrow, {3, 5}, Direction::Left);
  const std::string built = Strings();
  const engine::Vec2 jumper = game.PointOf("Jumper2");
  game.Tap("Play");
  game.RunFor(15s);
  // Neither a tap on the board nor a drag from the bar may change anything during a run.
  Tap({1, 1});
  game.Drag(jumper, jumper + engine::Vec2(0, 300));
  EXPECT_FALSE(InHand(Tool::Jumper2));
  EXPECT_EQ(TagAt({1, 4}), "");

  game.Tap("Stop");
  // The cube that broke at {1, 4} is back, and the shield and the mine are in place.
  EXPECT_EQ(TagAt({1, 4}) + TagAt({1, 3}) + TagAt({1, 2}), "NormalBreakShieldMine");
  EXPECT_EQ(Strings(), built);
  EXPECT_EQ(Lives(), 5);
}

TEST_F(EditorBoard, ADraggedCubePaintsAndADropOffAPlainCubeDoesNothing) {
  DragOver(game, Tool::Build, {3, 3});
  game.MoveTo(support::FingerFor({3, 2}));
  game.Release();
  game.RunFor(0.2s);
  EXPECT_EQ(TagAt({3, 3}) + TagAt({3, 2}), "NormalNormal");
  EXPECT_FALSE(InHand(Tool::Build));

  Drop(game, Tool::Jumper, {5, 5});
  EXPECT_FALSE(InHand(Tool::Jumper));
  Drop(game, Tool::Arrow, {3, 2});
  // An arrow that has been dropped changes nothing until its direction is chosen.
  EXPECT_EQ(TagAt({3, 2}), "Normal");
  Choose(game, Direction::Down);
  EXPECT_EQ(TagAt({3, 2}), "Down");
  EXPECT_TRUE(InHand(Tool::Arrow));
}

TEST_F(EditorBoard, EveryToolIsInSightAndADragAlongTheBarTakesNone) {
  for (const auto& facts : puzzle::kTools) EXPECT_TRUE(game.CanTap(base::NameOf(facts.tool)));
  game.Drag(game.PointOf("Slider"), game.PointOf("Start"));
  game.RunFor(1s);
  EXPECT_FALSE(InHand(Tool::Slider));
}

TEST_F(EditorBoard, BackAsksOnlyWhenThereIsSomethingToLose) {
  Paint(game, {{3, 3}});
  game.Back();
  game.Tap("No");
  // The first Back raises the question and the second dismisses it, so the editor stays open with
  // its cube.
  game.Back();
  game.Back();
  game.RunFor(1s);
  EXPECT_EQ(TagAt({3, 3}), "Normal");
  game.Tap("Back");
  game.Tap("Yes");
  game.RunUntil(shell::IsMenuInFront);

  OpenEditor(game);
  game.Back();
  game.Back();
  game.RunUntil(shell::IsMenuInFront);
  // One for each of the two visits; the extra press of Back on the empty board adds none.
  EXPECT_EQ(game.analytics.Count("My Levels Tabs_Create Fail"), 2);
}

using EditorVisit = Playing;

TEST_F(EditorVisit, EachWorldBringsItsTools) {
  for (const auto& [world, tools] :
       {std::pair(0, "Cube|Start|Home|Arrow|Portal|Slider"),
        std::pair(1, "Cube|Dry|Start|Home|Arrow|Portal|Slider|Jumper|Double")}) {
    game.UnlockLevels(world, 1);
    OpenEditor(game);
    EXPECT_EQ(game.TextOf("ToolBar"), tools);
  }
}

TEST_F(EditorVisit, TheTutorialOpensByItselfOnce) {
  // At zero, this preference lets the tutorial open unasked.
  base::Use<platform::Preferences>().SetInt("LevelMakingAttempted", 0);
  OpenEditor(game);
  game.RunUntilShown("Once Pimo gets home");
  game.RunUntilShown("Draw a path");
  game.Back();
  BuildFirstLevel(game);
  game.Tap("Tutorial");
  game.Tap("Got it!");
  WinTestRun(game);

  game.Tap("Discard");
  game.RunFor(1s);
  EXPECT_EQ(TagAt({3, 3}), "");
  EXPECT_FALSE(game.CanTap("Got it!"));
}

}  // namespace
}  // namespace puzzle
