/*
 * Checks how powers get on and off the cubes by touch, and that the screen leaves room for it.
 * Most tests open a custom level, pick a power from the bar, tap cubes, then compare the cubes'
 * tags and the stock left. The later tests look at geometry: how large cubes and chooser are
 * drawn, and whether a control swallows a tap meant for them. On the RowLevel boards row 3 holds
 * the cubes, with the start in column 6 and the home in column 0.
 */
#include "engine/scene/camera.h"
#include "puzzle/playing.h"
#include "puzzle/powers/power_manager.h"

namespace puzzle {
namespace {

class Placing : public Playing {
 protected:
  // Takes the column first, unlike Cell, because most taps go to row 3. The pause lets the tap
  // take effect before the next step.
  void TapCube(int column, int row = 3) {
    game.TapAt(PixelOf(Cell{row, column}));
    game.RunFor(0.3s);
  }
  void TapTheRimsOfTheOuterDials() {
    game.Tap("Arrow");
    const engine::Camera& camera = *engine::Camera::Main();
    // Turns 0.36 world units into pixels: the screen's height spans 2 * half_height units. At 1000
    // pixels and a half height of 5 that is 0.36 * 1000 / 10 = 36 pixels.
    const float rim = 0.36f * engine::ScreenSize().y / (2 * camera.half_height);
    for (const Cell cell :
         {Cell{0, 0}, Cell{0, 6}, Cell{6, 0}, Cell{6, 6}, Cell{0, 3}, Cell{1, 6}}) {
      for (const Direction direction : kDirections) {
        for (const engine::Vec2 side : {engine::Vec2(-0.7f, 0.7f), engine::Vec2(0, -1)}) {
          // Tapping a cube that already has its arrow opens the chooser again, so one cube serves
          // for all directions and both sides. The part is looked up after the tap, once the
          // chooser is there.
          TapCube(cell.column, cell.row);
          const engine::Node& part = engine::FindByTag("DirArrow")->Child(base::NameOf(direction));
          game.TapAt(engine::Vec2(camera.WorldToScreen(part.Position())) + rim * side);
          // A failed ASSERT leaves only this helper, and the calling test goes on.
          ASSERT_EQ(TagAt(cell), base::NameOf(direction)) << KeyOf(cell);
        }
      }
      // Cancel takes the arrow off again. The level stocks a single arrow, so the next cell could
      // not get one otherwise.
      TapCube(cell.column, cell.row);
      game.Tap("Cancel");
    }
  }
  static int Left(Powers power) {
    return Screen().node().Get<PowerManager>().GetRemainingPowerCount(power);
  }
  static int PairAt(int column) { return FaceOf(*engine::FindByName(CubeName({3, column})))->pair; }
};

TEST_F(Placing, ATapTakesAPowerOffAndOnlyPlainCubesTakeOne) {
  OpenCustom(RowLevel("0,0,0,0,1,0,0"));
  game.Tap("Jumper");
  // These three are the start, the home and the dry cube in row 2. None takes the jumper, so the
  // stock of 1 is untouched.
  TapCube(6);
  TapCube(0);
  TapCube(3, 2);
  EXPECT_EQ(Left(Powers::Jumper), 1);

  TapCube(4);
  // The only jumper is on column 4 by now, so this tap places nothing. Tapping column 4 again
  // brings the stock from 0 back to 1.
  TapCube(2);
  EXPECT_EQ(TagAt({3, 4}), "Jump");
  EXPECT_EQ(TagAt({3, 2}), "Normal");
  TapCube(4);
  EXPECT_EQ(TagAt({3, 4}), "Normal");
  EXPECT_EQ(Left(Powers::Jumper), 1);
}

TEST_F(Placing, TheChooserTurnsAPlacedPowerOrCancels) {
  OpenCustom(RowLevel("0,0,0,1,0,0,0"));
  game.Tap("Slider");
  TapCube(3);
  game.Tap("Left");
  EXPECT_EQ(TagAt({3, 3}), "SLeft");
  TapCube(3);
  game.Tap("Cancel");
  EXPECT_EQ(TagAt({3, 3}), "Normal");
  EXPECT_EQ(Left(Powers::Slider), 1);
}

TEST_F(Placing, PortalsPairUpEvenWithAnOddStock) {
  OpenCustom(RowLevel("0,5,0,0,0,0,0"));
  // Only whole pairs can be used, so a stock of 5 is offered as 4.
  EXPECT_EQ(game.TextOf("PowerBar"), "4");
  game.Tap("Portal");
  for (const int column : {5, 4, 3}) TapCube(column);
  // Columns 5 and 4 are a pair and 3 waits for a partner. Taking off 4 takes 5 with it, which
  // leaves 4 - 3 + 2 = 3 in stock.
  TapCube(4);
  EXPECT_EQ(TagAt({3, 5}), "Normal");
  EXPECT_EQ(Left(Powers::Portal), 3);

  // Column 2 completes the waiting 3, then 1 and 5 form a pair of their own.
  for (const int column : {2, 1, 5}) TapCube(column);
  EXPECT_EQ(PairAt(2), PairAt(3));
  EXPECT_EQ(PairAt(1), PairAt(5));
  EXPECT_NE(PairAt(1), PairAt(2));

  game.Tap("Reset");
  EXPECT_EQ(TagAt({3, 2}), "Normal");
  EXPECT_EQ(game.TextOf("PowerBar"), "4");
}

// A board of few cubes is drawn nearer than a full one, and the chooser on it keeps its size on the
// screen, so that its buttons do not spread over the cubes around.
TEST_F(Placing, ABoardOfFewCubesIsDrawnNearerAndItsChooserKeepsItsSize) {
  // The on-screen widths of a cube and of the chooser that it opens.
  const auto widths = [&](std::string level) {
    // Opening the level changes the camera, so both widths are measured afterwards, on the camera
    // as it then stands.
    OpenCustom(std::move(level));
    game.Tap("Arrow");
    TapCube(1);
    const engine::Camera& camera = *engine::Camera::Main();
    const auto apart = [&](const engine::Node& from, const engine::Node& to) {
      return glm::distance(engine::Vec2(camera.WorldToScreen(from.Position())),
                           engine::Vec2(camera.WorldToScreen(to.Position())));
    };
    const engine::Node& dial = *engine::FindByTag("DirArrow");
    return std::pair(
        apart(*engine::FindByName(CubeName({3, 1})), *engine::FindByName(CubeName({3, 2}))),
        apart(dial.Child("Left"), dial.Child("Right")));
  };
  const auto [full_cube, full_dial] = widths(std::string(49, '1') + ",2,3,3,3,4,R,1,0,0,0,0,0,0");
  const auto [row_cube, row_dial] = widths(RowLevel("1,0,0,0,0,0,0"));
  EXPECT_GT(row_cube, 1.1f * full_cube);
  EXPECT_NEAR(row_dial, full_dial, 0.01f * full_dial);
}

TEST_F(Placing, NoControlCoversACubeOrItsChooser) {
  const std::string full_board = std::string(49, '1') + ",2,3,3,3,4,R,1,2,0,1,49,1,1";
  OpenCustom(full_board);
  game.Tap("Jumper");
  // The stock of 49 jumpers matches the 49 cells. Start and home take none, so 47 are placed and 2
  // remain; a control lying over a cube would catch its tap and leave more.
  for (const Cell cell : kAllCells) game.TapAt(PixelOf(cell));
  EXPECT_EQ(Left(Powers::Jumper), 2);

  game.Tap("Reset");
  TapTheRimsOfTheOuterDials();

  // The same board opened as a challenge, because the outer choosers must stay reachable on that
  // screen as well.
  records::ChallengeInfo challenge{{.Question = full_board, .Solution = "0,;0,;0,;0,;0,;0,"}};
  challenge.Challengers = {{.FbId = "ann@game.example", .TimeRemaining = 1e8}};
  OpenChallenge(game, challenge);
  TapTheRimsOfTheOuterDials();
}

}  // namespace
}  // namespace puzzle
