// The rules of the run, on the real board with no screen around it.
#include <gtest/gtest.h>

#include "level_tool/play.h"
#include "puzzle/level/level.h"
#include "state/levels/built_in_levels.h"

namespace puzzle {
namespace {

using level_tool::PlayTable;

// Plays the levels that come with the game, at 60 steps a second. One table serves for all levels
// of a speed, so a run must leave nothing behind for the next. A failure prints the question.
TEST(Run, EveryBuiltInAnswerWinsAtBothSpeeds) {
  for (const PlayerSpeed speed : {PlayerSpeed::SPEED1X, PlayerSpeed::SPEED2X}) {
    PlayTable table(speed, 1s / 60.f);
    for (const auto& world : state::kBuiltInLevels) {
      for (const auto& level : world) {
        EXPECT_EQ(table.Play(level.question, level.answer), "win") << level.question;
      }
    }
  }
}

// Two rows of cells. The hero starts on the first cell of the first and walks along it, and the
// home is on its last.
std::string Corridor(std::string row, std::string beside = "0000000") {
  // 7 + 7 + 35 cells make up the 49. The start is {0, 0} and the home {0, 6}, and L is the way to
  // higher columns.
  return row + beside + std::string(35, '0') + ",2,0,0,0,6,L,9,8,0,9,9,9,9";
}

TEST(Run, ObeysEachCube) {
  struct Case {
    const char* what;
    std::string question;
    const char* answer;
    const char* ending;
  };
  const char* nothing = "0,;0,;0,;0,;0,;0,";
  // In a row, 1 is a plain cube, 2 dry, 3 breakable, 4 a mine and 5 a shield. Arrows 01L and 03R
  // send the hero back and forth between columns 1 and 3: a plain cube at 2 bears that for ever, a
  // breakable one only once. In 1554411 the shield from column 1 is spent on the mine at 3, so the
  // one at 4 explodes. A jumper on 1 lands on 3, a double one on 3 lands on 6. The last row has no
  // cube under its home.
  const Case cases[] = {
      {"dry and breakable cubes bear the hero", Corridor("1233211"), nothing, "win"},
      {"a gap", Corridor("1110111"), nothing, "fall"},
      {"off the board", Corridor("1111111"), "1,02D,;0,;0,;0,;0,;0,", "fall"},
      {"back over a crumbled cube", Corridor("1131111"), "2,01L,03R,;0,;0,;0,;0,;0,", "fall"},
      {"back over a plain cube", Corridor("1111111"), "2,01L,03R,;0,;0,;0,;0,;0,", "loop"},
      {"a mine", Corridor("1141111"), nothing, "explode"},
      {"a shield for a mine", Corridor("1541111"), nothing, "win"},
      {"a second shield is not taken", Corridor("1554411"), nothing, "explode"},
      {"a shield after each mine", Corridor("1545411"), nothing, "win"},
      {"a jumper clears one cell", Corridor("1141111"), "0,;0,;0,;1,01,;0,;0,", "win"},
      {"but not two", Corridor("1100111"), "0,;0,;0,;1,01,;0,;0,", "fall"},
      {"a double jumper lands on the home", Corridor("1111001"), "0,;0,;0,;0,;1,03,;0,", "win"},
      {"a directed jumper keeps the way", Corridor("1111111"), "0,;0,;0,;0,;0,;1,04R,", "loop"},
      {"sliders keep the way", Corridor("1100011", "0111110"), "0,;0,;2,01U,15D,;0,;0,;0,", "win"},
      {"a slider against the way", Corridor("1111111"), "0,;0,;1,02R,;0,;0,;0,", "loop"},
      {"a slider off the edge", Corridor("1111111"), "0,;0,;1,02U,;0,;0,;0,", "fall"},
      {"portals work from either end", Corridor("1100011"), "0,;2,05,01,;0,;0,;0,;0,", "win"},
      {"broken entries are skipped", Corridor("1111111"), "2,0,33U,;3,01,33,02,;0,;0,;0,;0,",
       "win"},
      {"a level that does not read", Corridor("1111110"), nothing, "invalid"},
  };
  // One table plays the cases in turn, so crumbled cubes, spent mines and placed powers must not
  // carry over from one case to another.
  PlayTable table;
  for (const Case& each : cases) {
    EXPECT_EQ(table.Play(each.question, each.answer), each.ending) << each.what;
  }
}

}  // namespace
}  // namespace puzzle
