/*
 * Checks the game's own starting data against its world sizes and solves each sample level to
 * compare the answer with the stored solution.
 */
#include "local_server/data/starting_data.h"

#include <gtest/gtest.h>

#include "level_tool/design/solver.h"
#include "state/levels/built_in_levels.h"

namespace local_server {
namespace {

TEST(StartingData, FitsTheGamesWorldsAndEverySampleLevelIsSolvedByItsAnswer) {
  const StartingData data = LoadStartingData("");
  EXPECT_EQ(data.levels_per_world, state::kLevelsPerWorld);
  EXPECT_EQ(std::ssize(data.rewards.gems_by_world), state::kWorldCount);
  for (const Sample& sample : data.samples) {
    for (const LevelData& level : sample.levels) {
      const auto win = design::Solve(design::ReadQuestion(level.grid).value()).best;
      // The next line reads the win, so a level without one must end the test here.
      ASSERT_TRUE(win) << level.grid;
      // Stored solutions end with a '#' that WriteAnswer does not add.
      EXPECT_EQ(design::WriteAnswer(win->answer) + '#', level.solution);
    }
  }
}

}  // namespace
}  // namespace local_server
