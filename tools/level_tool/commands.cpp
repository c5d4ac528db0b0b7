/*
 * Lists, solves, checks and designs levels, written as a question, a space and an answer. Except
 * in List, a question becomes a Level through ReadQuestion before the solver or the outline gets
 * it. Results go to standard output and Design's complaints to standard error, so output can be
 * piped: Solve reads what List prints, because it drops each line from the first space on.
 */
#include "level_tool/commands.h"

#include <fmt/core.h>

#include <iostream>

#include "level_tool/design/generator.h"
#include "level_tool/design/solver.h"
#include "state/levels/built_in_levels.h"

namespace level_tool {
namespace {

// A level that the solver finds no win for gives "none", which Design would print in place of an
// answer too.
std::string CheapestAnswer(const design::Level& level) {
  const auto win = design::Solve(level).best;
  return win ? design::WriteAnswer(win->answer) : "none";
}

}  // namespace

int List() {
  for (const auto& world : state::kBuiltInLevels) {
    for (const auto& level : world) fmt::print("{} {}\n", level.question, level.answer);
  }
  return 0;
}

int Solve() {
  for (std::string line; std::getline(std::cin, line);) {
    // Without a space, find returns npos and substr takes the whole line, so bare questions work
    // as well as lines from List.
    const auto level = design::ReadQuestion(line.substr(0, line.find(' ')));
    fmt::print("{}\n", level ? CheapestAnswer(*level) : "invalid");
  }
  return 0;
}

int Check() {
  int unsound = 0;
  fmt::print("level  powers  needed  wins  placements tried\n");
  for (int world = 0; world < state::kWorldCount; ++world) {
    for (int number = 0; number < state::kLevelsPerWorld; ++number) {
      const auto& [question, answer] = state::kBuiltInLevels[world][number];
      // A built-in question must be readable: value() throws if it is not, which ends the whole
      // check.
      const auto solution = design::Solve(design::ReadQuestion(question).value());
      const int powers = design::Total(design::StockOf(answer));
      // No win counts as zero powers needed, so such a level fails the test below. So does one
      // whose answer uses five powers when the solver manages with four.
      const int needed = solution.best ? std::ssize(solution.best->answer) : 0;
      const bool sound = needed > 0 && needed == powers;
      unsound += !sound;
      fmt::print("{}/{:<3} {:7} {:7} {:5} {:17}{}\n", world, number, powers, needed, solution.wins,
                 solution.effort, sound ? "" : "  UNSOUND");
    }
  }
  // The count is not returned, only whether there was a failure, since an exit code may keep just
  // its low eight bits.
  return unsound == 0 ? 0 : 1;
}

int Design(int world, const std::string& brief_text, unsigned seed, int attempts) {
  const auto brief = design::ReadBrief(world, brief_text);
  if (!brief) {
    fmt::print(stderr, "\"{}\" is not a brief.\n", brief_text);
    return 1;
  }
  // The outlines of all built-in levels are gathered first, because Generate must be able to turn
  // down a board shaped like one of them.
  std::set<std::string> taken;
  for (const auto& levels : state::kBuiltInLevels) {
    for (const auto& level : levels) {
      taken.insert(design::Outline(design::ReadQuestion(level.question).value()));
    }
  }
  const auto made = design::Generate(*brief, taken, seed, attempts);
  if (!made) {
    fmt::print(stderr, "No attempt met the brief. Try more attempts or another seed.\n");
    return 1;
  }
  fmt::print("{} {}\n", design::WriteQuestion(made->level), CheapestAnswer(made->level));
  return 0;
}

}  // namespace level_tool
