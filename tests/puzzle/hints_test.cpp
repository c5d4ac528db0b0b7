#include "engine/ui/button.h"
#include "puzzle/hints/hint_controller.h"
#include "puzzle/playing.h"

namespace puzzle {
namespace {

// From (1,6) through a portal to (2,4), through another to (3,2), and up at (3,1) to the home.
constexpr char kQuestion[] =
    "0000000"
    "0000011"
    "0001100"
    "0110000"
    "0100000"
    "0000000"
    "0000000"
    ",0,1,6,4,1,R,2,4,0,0,0,0,0";
constexpr char kAnswer[] = "1,31U,;4,15,24,23,32,;0,;0,;0,;0,";

class Hints : public Playing {
 protected:
  Hints() { OpenCustom(kQuestion, kAnswer); }

  void Ask() {
    game.Tap("Hint");
    game.Tap("Solve");
  }
  float TimeUntil(Cell cell, std::string tag) {
    return game.RunUntil([&] { return TagAt(cell) == tag; }).count();
  }
};

TEST_F(Hints, ReplaceThePlayersPowersStepByStepUntilNoneIsLeft) {
  PlaceByTaps(game, {Powers::Arrow, {2, 3}, Direction::Down});
  EXPECT_EQ(game.TextOf("HintCount"), "1");
  Ask();
  TimeUntil({2, 3}, "Normal");
  EXPECT_NEAR(TimeUntil({3, 1}, "Up"), 0.6, 0.04);
  EXPECT_NEAR(TimeUntil({2, 4}, "Portal"), 0.5, 0.02);
  EXPECT_NEAR(TimeUntil({3, 2}, "Portal"), 0.5, 0.02);
  EXPECT_EQ(game.TextOf("PowerBar"), "1|0");
  EXPECT_EQ(game.TextOf("HintCount"), "0");

  Ask();
  game.RunUntilShown("You have 0 hints. Do you want to buy hints?");
  EXPECT_TRUE(game.Shows("Whoa!!!"));
  game.Tap("No");
  game.Tap("Play");
  game.RunUntil([] { return IsShown("Winpanel"); });
}

TEST_F(Hints, GiveBackWhatThePlayerPutsInTheirWay) {
  Ask();
  game.RunUntil([] { return Screen().HintUsed; });
  game.Tap("Portal");
  game.TapAt(PixelOf(Cell{3, 1}));
  ASSERT_EQ(TagAt({3, 1}), "Portal");
  TimeUntil({3, 1}, "Up");
  EXPECT_EQ(game.TextOf("PowerBar"), "1|4");
}

TEST_F(Hints, TakeNoPlayUntilTheirLastStepIsPlaced) {
  Ask();
  game.RunUntil([] { return Screen().HintUsed; });
  TimeUntil({3, 1}, "Up");
  const int lives = Lives();
  game.Tap("Play");
  EXPECT_FALSE(Screen().isPlaying);
  EXPECT_EQ(Lives(), lives);

  TimeUntil({3, 2}, "Portal");
  game.Tap("Play");
  EXPECT_TRUE(Screen().isPlaying);
  EXPECT_EQ(Lives(), lives - 1);
  game.RunUntil([] { return IsShown("Winpanel"); });
}

// The player spends a pair of portals on the two spare cubes of the bottom row before the answer's
// second pair is placed: the answer takes them back rather than go past the level's stock.
TEST_F(Hints, TakeBackTheStockThatThePlayerSpendsElsewhere) {
  std::string question = kQuestion;
  question.replace(6 * kBoardSize, 2, "11");
  OpenCustom(question, kAnswer);
  Ask();
  game.RunUntil([] { return Screen().HintUsed; });
  game.Tap("Portal");
  game.TapAt(PixelOf(Cell{6, 0}));
  game.TapAt(PixelOf(Cell{6, 1}));
  ASSERT_EQ(TagAt({6, 1}), "Portal");
  EXPECT_EQ(game.TextOf("PowerBar"), "2|2");

  TimeUntil({3, 2}, "Portal");
  EXPECT_EQ(TagAt({2, 4}), "Portal");
  EXPECT_EQ(TagAt({6, 0}), "Normal");
  EXPECT_EQ(TagAt({6, 1}), "Normal");
  EXPECT_EQ(game.TextOf("PowerBar"), "1|0");
  game.Tap("Play");
  game.RunUntil([] { return IsShown("Winpanel"); });
}

// Answers of community levels come from other players: steps on the start, the home, a mine, a
// shield, a dry or a breakable cube are skipped, and those cubes stay what they are.
TEST_F(Hints, SkipStepsOnCubesThatTakeNoPower) {
  std::string question = kQuestion;
  question.replace(6 * kBoardSize, 4, "4523");
  const std::string answer = "7,16U,41U,60U,61U,62U,63U,31U,;4,15,24,23,32,;0,;0,;0,;0,";
  OpenCustom(question, answer);
  Ask();
  TimeUntil({3, 2}, "Portal");
  game.RunFor(1s);
  EXPECT_EQ(TagAt({3, 1}), "Up");
  const std::pair<Cell, std::string> kept[] = {{{1, 6}, "Start"},     {{4, 1}, "Home"},
                                               {{6, 0}, "Mine"},      {{6, 1}, "Shield"},
                                               {{6, 2}, "NormalDry"}, {{6, 3}, "NormalBreak"}};
  for (const auto& [cell, tag] : kept) EXPECT_EQ(TagAt(cell), tag) << tag;
  EXPECT_EQ(game.TextOf("PowerBar"), "1|0");
  game.Tap("Play");
  game.RunUntil([] { return IsShown("Winpanel"); });
}

class TwoHints : public Playing {
 protected:
  TwoHints() : Playing({.server_data = R"({"purse": {"solve": 2}})"}) {
    OpenCustom(kQuestion, kAnswer);
  }
};

// The controls are closed under the wait, opened again and Solve is tapped again, all before the
// server has answered.
TEST_F(TwoHints, SpendOneWhileTheFirstAnswerIsAwaited) {
  auto& hints = Screen().node().Get<HintController>();
  game.Tap("Hint");
  hints.SolveButton->Clicked.Raise();
  Screen().HandleBackButton(true);
  hints.HintOpenButton->Clicked.Raise();
  hints.SolveButton->Clicked.Raise();
  game.RunUntil([&] { return TagAt({3, 2}) == "Portal"; });
  game.RunFor(1s);
  EXPECT_EQ(game.TextOf("HintCount"), "1");
  EXPECT_FALSE(game.Shows("Something went wrong :("));

  // Once answered, the next one is spent.
  game.Tap("Reset");
  game.Tap("Hint");
  game.Tap("Solve");
  game.RunUntil([&] { return TagAt({3, 2}) == "Portal"; });
  EXPECT_EQ(game.TextOf("HintCount"), "0");
}

TEST_F(Hints, ALateAnswerStopsTheRunFirst) {
  game.Tap("Play");
  hub::Hub().OnUseHintSuccess.Raise(true);
  EXPECT_FALSE(Screen().isPlaying);
  TimeUntil({3, 2}, "Portal");
}

TEST_F(Hints, ARefusalIsAnError) {
  game.Tap("Hint");
  hub::Hub().OnUseHintSuccess.Raise(false);
  game.RunUntilShown("Something went wrong :(");
  game.RunFor(2s);
  EXPECT_EQ(TagAt({3, 1}), "Normal");
  EXPECT_TRUE(game.CanTap("Hint"));
}

TEST_F(Hints, EndWithTheirLevel) {
  Open(0, 8);
  Ask();
  game.Tap("NextLevel");
  game.RunFor(5s);
  game.Tap("Got it!");
  EXPECT_EQ(game.TextOf("PowerBar"), "1");
  EXPECT_EQ(TagAt({3, 4}), "Normal");
}

}  // namespace
}  // namespace puzzle
