/*
 * Checks the two text formats of a level: the question, which describes board, start, home and
 * stock, and the answer, which lists the powers to place. Questions are strict, and a bad field
 * refuses the whole string. Answers are lenient, and lose only the broken entry or the sections
 * from the first unreadable one on. The last test builds an answer through the editor's recorder
 * and finds it again in the saved file.
 */
#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "engine/scene/stage.h"
#include "puzzle/level/answer.h"
#include "puzzle/level/level.h"
#include "puzzle/level/puzzle_solution_manager.h"
#include "support/saved_game/saved_game.h"

namespace puzzle {
namespace {

// The 49 cells of the 7 by 7 board, row after row, so a cell's index is row * 7 + column. The
// first 1 is at index 24, which is {3, 3}.
const std::string kCells = "0000000000000000000000001110000100000010000000000";
// Fourteen fields: cells, world, start row and column, home row and column, direction, then seven
// numbers of which the first is the arrow stock. Start {3, 5} is index 26 and home {5, 3} is index
// 38, both on cubes.
const std::string kFirstLevel = kCells + ",0,3,5,5,3,R,1,0,0,0,0,0,0";

TEST(QuestionString, ReadsAndWritesBack) {
  const Level level = ReadQuestion(kFirstLevel).value();
  EXPECT_EQ(level.start, (Cell{3, 5}));
  EXPECT_EQ(level.home, (Cell{5, 3}));
  EXPECT_EQ(level.start_direction, Direction::Right);
  EXPECT_EQ(level.grid.At({4, 3}), Ground::Normal);
  EXPECT_EQ(level.stock, (PowerCounts{{1}}));
  EXPECT_EQ(WriteQuestion(level), kFirstLevel);

  // Fields after the fourteenth are ignored, and an unknown direction letter reads as Up without
  // refusing the level.
  EXPECT_EQ(ReadQuestion(kFirstLevel + ",more,fields"), level);
  EXPECT_EQ(ReadQuestion(kCells + ",0,3,5,5,3,?,1,0,0,0,0,0,0")->start_direction, Direction::Up);
}

// Row and column need their own range checks: {2, 12} gives 2 * 7 + 12 = 26, the index of the real
// start cube {3, 5}, so a check of the index alone would let it through. A number too big for a
// 32-bit int is refused like one that is no number.
TEST(QuestionString, RefusesWhatCannotBeBuilt) {
  for (const std::string& text : {
           std::string(),
           kCells + ",0,3,5,5,3,R,1,0,0,0,0,0",              // 13 fields.
           kCells.substr(1) + ",0,3,5,5,3,R,1,0,0,0,0,0,0",  // 48 cells.
           "6" + kFirstLevel.substr(1),                      // An unknown cell.
           kCells + ",3,3,5,5,3,R,1,0,0,0,0,0,0",            // No such world.
           kCells + ",-1,3,5,5,3,R,1,0,0,0,0,0,0",           //
           kCells + ",0,2,12,5,3,R,1,0,0,0,0,0,0",           // Off the board, yet cell 26.
           kCells + ",0,3,5,0,0,R,1,0,0,0,0,0,0",            // Home on nothing.
           kCells + ",0,3,5,5,3,R,one,0,0,0,0,0,0",          //
           kCells + ",0,3,5,5,3,R,1,99999999999,0,0,0,0,0",  //
       }) {
    EXPECT_FALSE(ReadQuestion(text)) << text;
  }
}

// Of the arrows, "4" is too short and "79U" is off the board, while "12x" is kept and its unknown
// letter reads as Down. Portal end 11 has no partner and slider 22 has no direction, so both go.
// What follows the sixth section is ignored.
TEST(AnswerString, GivesItsStepsInOrderAndSkipsBrokenEntries) {
  const std::vector<Placement> expected{
      {Powers::Arrow, {3, 3}, Direction::Up},
      {Powers::Arrow, {1, 2}, Direction::Down},
      {.power = Powers::Portal, .cell = {4, 5}, .partner = {2, 5}},
      {Powers::JumperD, {0, 6}, Direction::Left}};
  EXPECT_EQ(PlacementsOf(ReadAnswer("4,33U,4,79U,12x,;3,45,25,11,;1,22,;0,;0,;1,06L,#;seventh")),
            expected);
}

// A section fails when its count is missing, is not a number, is negative or promises more entries
// than follow, as in "3,45,". Reading stops there, so the sound "1,22U," after it is dropped too,
// and writing fills the rest with empty sections.
TEST(AnswerString, KeepsTheSectionsBeforeOneThatDoesNotRead) {
  for (const char* text : {"1,33U,", "1,33U,;x,;1,22U,;0,;0,;0,", "1,33U,;3,45,;1,22U,;0,;0,;0,",
                           "1,33U,;-1,;1,22U,;0,;0,;0,"}) {
    EXPECT_EQ(WriteAnswer(ReadAnswer(text)), "1,33U,;0,;0,;0,;0,;0,") << text;
  }
}

TEST(AnswerString, TheEditorsRecorderKeepsTheOrderOfPlacing) {
  support::SavedGame saved;
  engine::Stage stage;
  auto& recorder = engine::SceneRoot().Add<PuzzleSolutionManager>();
  recorder.AddArrow({1, 1}, Direction::Up);
  recorder.AddArrow({2, 4}, Direction::Left);
  recorder.RemoveArrow({1, 1});
  // The third call repeats the first end and must not add a third entry or disturb the pair 45,
  // 25.
  for (const Cell end : {Cell{4, 5}, Cell{2, 5}, Cell{4, 5}}) recorder.AddPortal(end);

  const std::string answer = recorder.SaveAnswer();
  EXPECT_EQ(answer, "1,24L,;2,45,25,;0,;0,;0,;0,#");
  EXPECT_TRUE(saved->LoadSolutionFromFile().value().starts_with(answer));
}

}  // namespace
}  // namespace puzzle
