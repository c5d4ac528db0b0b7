/*
 * Checks the built-in levels against the tools that solve, play and generate levels. The data
 * tests turn stored questions into Level values through BuiltIn and compare them with fixed
 * tables, so a change to a level's stock, cubes or outline may have to be matched here. The solver
 * tests hold Solve to expected outcomes and to what the game's own PlayTable says. The generator
 * test hands a made level back to the solver.
 */
#include "state/levels/built_in_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "level_tool/commands.h"
#include "level_tool/design/generator.h"
#include "level_tool/design/solver.h"
#include "level_tool/play.h"

namespace design {
namespace {

using state::kBuiltInLevels;

Level BuiltIn(int world, int number) {
  return ReadQuestion(kBuiltInLevels[world][number].question).value();
}

// In how many levels of a world something occurs, and in which first.
struct Use {
  int levels = 0;
  int first = 0;

  void Note(bool occurs, int number) {
    // The && stops early, so levels grows only when the thing occurs, and first is set on the step
    // from 0 to 1. Something never seen stays {0, 0}; something seen in level 0 alone gives {1,
    // 0}.
    if (occurs && levels++ == 0) first = number;
  }
  bool operator==(const Use&) const = default;
};

TEST(BuiltInLevels, EachCanBeWonAndNeedsEveryPowerOfItsAnswer) {
  testing::internal::CaptureStdout();
  const int result = level_tool::Check();
  const std::string report = testing::internal::GetCapturedStdout();
  EXPECT_EQ(result, 0) << report;
}

TEST(BuiltInLevels, TheWorldsBringInPowersAndCubesInTheirOrder) {
  using Uses = std::array<Use, kPowers>;
  // A row per world and a {levels, first} pair per power: {32, 3} means 32 levels, the first being
  // number 3. Powers left off the end of a row count as {0, 0}, so they must not turn up in that
  // world.
  const Uses expected_powers[] = {
      {{{45, 0}, {32, 3}, {32, 9}}},
      {{{47, 0}, {34, 2}, {34, 0}, {20, 19}, {15, 27}}},
      {{{38, 0}, {12, 16}, {33, 2}, {16, 0}, {18, 3}, {31, 4}}},
  };
  constexpr Cube kSpecial[] = {Cube::kDry, Cube::kBreakable, Cube::kMine, Cube::kShield};
  const Uses expected_cubes[] = {{}, {{{42, 0}}}, {{{27, 0}, {26, 0}, {28, 8}, {27, 8}}}};

  Stock largest{};
  for (int world = 0; world < state::kWorldCount; ++world) {
    Uses powers{}, cubes{};
    for (int number = 0; number < state::kLevelsPerWorld; ++number) {
      const Level level = BuiltIn(world, number);
      EXPECT_EQ(level.world, world);
      Stock used = StockOf(kBuiltInLevels[world][number].answer);
      used[kAimedJumper] += world == 2 && number == 23;  // The one level with a power to spare.
      EXPECT_EQ(used, level.stock) << world << "/" << number;
      for (int power = 0; power < kPowers; ++power) {
        powers[power].Note(level.stock[power] > 0, number);
        largest[power] = std::max(largest[power], level.stock[power]);
      }
      for (int i = 0; i < std::ssize(kSpecial); ++i) cubes[i].Note(level.Has(kSpecial[i]), number);
    }
    EXPECT_EQ(powers, expected_powers[world]) << world;
    EXPECT_EQ(cubes, expected_cubes[world]) << world;
  }
  EXPECT_EQ(largest, (Stock{7, 8, 10, 3, 2, 5}));
}

TEST(BuiltInLevels, OnlyTwoBoardsComeBackEvenTurnedOrMirrored) {
  std::map<std::string, int> first_seen;
  std::vector<std::pair<int, int>> repeats;
  for (int index = 0; index < state::kWorldCount * state::kLevelsPerWorld; ++index) {
    // emplace keeps the first index for an outline, so a later copy is paired with the earliest
    // one. Index 78 is world 1, number 28; dividing by 50 relies on kLevelsPerWorld being 50.
    const auto [seen, is_new] = first_seen.emplace(Outline(BuiltIn(index / 50, index % 50)), index);
    if (!is_new) repeats.emplace_back(seen->second, index);
  }
  EXPECT_EQ(repeats, (decltype(repeats){{50 + 28, 50 + 39}, {50 + 30, 50 + 42}}));
}

TEST(Solver, AMineStopsAllButAShieldedHero) {
  // Start, one cube, a mine and home in a row.
  const auto wins_over = [](char cube) {
    const std::string board = std::string("1") + cube + "41" + std::string(45, '0');
    return Solve(ReadQuestion(board + ",2,0,0,0,3,L,1,0,0,1,0,0,0").value()).best.has_value();
  };
  EXPECT_FALSE(wins_over('1'));
  EXPECT_TRUE(wins_over('5'));
}

// The solver's word on a question must be the game's: each of these either plays or does not.
TEST(Solver, ReadsAQuestionAsTheGameDoes) {
  const std::string row = "1111111" + std::string(42, '0');
  const std::string gap = "0111111" + std::string(42, '0');
  const std::string none = ",0,0,0,0,0,0,0";
  const struct {
    const char* what;
    std::string question;
    const char* ending;
  } cases[] = {
      {"a start direction by its letter", row + ",0,0,6,0,0,R" + none, "win"},
      {"a start direction by its name", row + ",0,0,6,0,0,Right" + none, "win"},
      {"a start with no cube", gap + ",0,0,0,0,6,L" + none, "invalid"},
      {"a home with no cube", gap + ",0,0,6,0,0,R" + none, "invalid"},
      {"a world that the game does not have", row + ",5,0,0,0,6,L" + none, "invalid"},
  };
  level_tool::PlayTable table;
  for (const auto& each : cases) {
    const auto level = ReadQuestion(each.question);
    const auto win = level ? Solve(*level).best : std::nullopt;
    // A question without a win is still played, with six empty entries, so that the game gives its
    // own verdict on it.
    const std::string answer = win ? WriteAnswer(win->answer) : "0,;0,;0,;0,;0,;0,";
    EXPECT_EQ(table.Play(each.question, answer), each.ending) << each.what;
    const std::string word = !level ? "invalid" : win ? "win" : "none";
    EXPECT_EQ(word, each.ending) << each.what;
  }
}

TEST(Generator, MeetsItsBrief) {
  const auto made = Generate(ReadBrief(1, "AJ:3:d").value(), {}, 1, 2);
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->level.Has(Cube::kDry));
  EXPECT_GT(made->level.stock[kJumper], 0);
  // The best answer must use up the stock exactly, so a generated level has no power to spare.
  EXPECT_EQ(StockOf(Solve(made->level).best.value().answer), made->level.stock);
}

}  // namespace
}  // namespace design
