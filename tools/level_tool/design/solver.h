// Finds the wins that use the fewest powers. It walks the hero and decides what stands on a plain
// cube only when he first steps on it, so it never tries a power that he would not meet.
#pragma once

#include <cstdint>
#include <limits>

#include "level_tool/design/level.h"

namespace design {

// A set of cells, one bit each.
using Cells = std::uint64_t;

constexpr Cells Only(int cell) { return Cells{1} << cell; }

struct Win {
  Answer answer;
  Cells visited = 0;
  int steps = 0;
  int mines_defused = 0;
};

struct Solution {
  std::optional<Win> best;  // Of the cheapest wins, the shortest.
  int wins = 0;             // How many are as cheap.
  std::int64_t effort = 0;  // Placements tried.
  bool exhaustive = true;   // False when the effort ran out first.
};

struct SearchLimits {
  int most_powers = kCells;
  std::int64_t most_effort = std::numeric_limits<std::int64_t>::max();
  bool stop_at_first_win = false;
};

Solution Solve(const Level& level, SearchLimits limits = {});

}  // namespace design
