/*
 * Plays the opening level end to end through the game driver: the tutorial, a lost run, a won run,
 * dragging a power on, running out of lives and quitting. A test taps controls by name, lets game
 * time run until a condition holds, then reads texts, tags and lives back. Apart from the first,
 * which opens the level itself to see the tutorial, the tests start with Open, which gets past it.
 * Timings are game time, checked to within a few frames.
 */
#include "puzzle/board/cube_instance_manager.h"
#include "puzzle/playing.h"
#include "support/game/shortcuts.h"

namespace puzzle {
namespace {

// The cell where the path bends, as row then column. Without a power here the hero walks straight
// on and falls.
constexpr Cell kCorner{3, 3};
// Slack in seconds for timing checks. At 60 frames a second it is a little over four frames.
constexpr float kFewFrames = 0.07f;

class FirstLevel : public Playing {};

TEST_F(FirstLevel, OpensWithItsTutorialAndGrowsFiveCubes) {
  support::SwitchToLevel(0, 0);
  EXPECT_NEAR(game.RunUntil([] { return Screen().CanUseBoard(); }).count(), 0.45, kFewFrames);
  EXPECT_EQ(game.TextOf("TutorialTitle"), "Arrow");
  // The board counts as usable while the tutorial is still up, but Play stays barred until Back
  // closes it.
  EXPECT_FALSE(game.CanTap("Play"));
  game.RunUntilShown("Pimo turns where the arrow points");
  game.Back();

  EXPECT_EQ(Screen().node().Get<CubeInstanceManager>().GetCubeCount(), 5);
  EXPECT_EQ(game.TextOf("LevelName"), "Dream Villa");
  EXPECT_EQ(game.TextOf("LevelNumber"), "Level :1");
  EXPECT_EQ(game.TextOf("PowerBar"), "1");
  EXPECT_TRUE(game.CanTap("Arrow"));
  // Powers that the level does not stock come in two kinds here: Portal and Slider are drawn but
  // cannot be tapped, while Jumper is not on the screen.
  EXPECT_TRUE(IsShown("Portal") && IsShown("Slider") && !IsShown("Jumper"));
  EXPECT_FALSE(game.CanTap("Portal") || game.CanTap("Slider"));
  // Columns run right to left on the screen, so column 4 lies right of column 5. Rows grow with y.
  EXPECT_GT(PixelOf(Cell{3, 4}).x, PixelOf(Cell{3, 5}).x);
  EXPECT_GT(PixelOf(Cell{4, 3}).y, PixelOf(kCorner).y);
}

TEST_F(FirstLevel, AFallCostsOnlyTheLifePaidAtPlay) {
  Open(0, 0);
  game.Tap("Play");
  EXPECT_EQ(Lives(), 4);
  EXPECT_FALSE(game.CanTap("Reset") || game.CanTap("Arrow") || game.CanTap("Hint"));

  game.RunUntil([] { return Hero().node().Position().y < 1; });
  // The hero's z follows the column. A fall with z below 3 means that it walked past the corner
  // and did not drop earlier.
  EXPECT_LT(Hero().node().Position().z, kCorner.column);
  EXPECT_NEAR(game.RunUntil([&] { return game.CanTap("Play"); }).count(), 2, kFewFrames);
  EXPECT_EQ(game.TextOf("Lives"), "4");
  EXPECT_TRUE(game.CanTap("Reset") && game.CanTap("Arrow") && game.CanTap("Hint"));
}

TEST_F(FirstLevel, IsWonWithAnArrowAndStaysWon) {
  Open(0, 0);
  PlaceByTaps(game, {Powers::Arrow, kCorner, Direction::Up});
  EXPECT_EQ(game.TextOf("PowerBar"), "0");

  bool decided = false;
  const auto watching = Hero().RunDecided.Subscribe([&] { decided = true; });
  game.Tap("Play");
  EXPECT_NEAR(game.RunUntil([&] { return decided; }).count(), 2.03, kFewFrames);
  EXPECT_NEAR(game.RunUntil([] { return IsShown("Winpanel"); }).count(), 1.55, 0.02);
  game.RunFor(1.5s);
  EXPECT_EQ(game.TextOf("UpNext"), "Level-2");
  EXPECT_TRUE(game.Shows("Reward + Level Unlocked!"));
  EXPECT_EQ(game.TextOf("RewardGems"), "2");
  EXPECT_EQ(game.TextOf("RewardLife"), "1");
  // Play took the count from 5 to 4, and the life in the reward brings it back to 5.
  EXPECT_EQ(Lives(), 5);
  EXPECT_EQ(hub::Hub().CurrentUser()->Money(), 52);  // The server has had the record.
  EXPECT_EQ(hub::Hub().CurrentUser()->CurrentLevel(), 0);

  game.Tap("Next");
  AwaitBoard();
  EXPECT_EQ(game.TextOf("LevelNumber"), "Level :2");

  // With no network after the restart, the win has to come from what the game saved on the device.
  game.setup.network = support::Network::kOffline;
  game.Restart();
  EXPECT_EQ(records::ProgressRecord(*hub::Hub().CurrentUser()->Progress()), "1_0_0");
}

TEST_F(FirstLevel, AnArrowCanBeDraggedOn) {
  Open(0, 0);
  DragOver(game, Powers::Arrow, {0, 0});
  game.Release();
  game.RunFor(0.5s);
  EXPECT_FALSE(game.CanTap("Up"));

  DragOver(game, Powers::Arrow, kCorner);
  game.Release();
  game.RunFor(0.5s);
  game.Tap("Up");
  EXPECT_EQ(TagAt(kCorner), "Up");
  EXPECT_EQ(game.TextOf("PowerBar"), "0");
}

TEST_F(FirstLevel, WithoutLivesPlayStartsNothing) {
  Open(0, 0);
  while (Lives() > 1) social::LivesManager::Instance().DecreaseLife();
  // The loop above leaves one life, and this Play takes it. The second Play finds none, so it only
  // opens the panel: isPlaying stays false and the count stays at 0, not -1.
  game.Tap("Play");
  game.RunUntilShown("Out Of Lives!");
  game.Back();

  game.Tap("Play");
  game.RunUntilShown("Out Of Lives!");
  EXPECT_FALSE(Screen().isPlaying);
  EXPECT_EQ(Lives(), 0);
}

TEST_F(FirstLevel, BackAsksBeforeItQuits) {
  Open(0, 0);
  game.Tap("Arrow");
  game.Tap("Hint");
  // Back undoes one layer at a time: the first press closes the hint panel, the second asks about
  // quitting. No stays in the level, with no chooser left open.
  game.Back();
  EXPECT_FALSE(IsShown("HintPanel"));
  game.Back();
  game.Tap("No");
  EXPECT_TRUE(shell::IsPlayInFront());
  EXPECT_FALSE(engine::FindByTag("DirArrow"));
  game.Tap("Back");
  game.Tap("Yes");
  EXPECT_TRUE(shell::IsMenuInFront());
}

}  // namespace
}  // namespace puzzle
