// Makes a level to a brief by annealing: it keeps changing a symmetric board, solves each variant,
// cuts the stock to what the cheapest win uses, and drifts towards what the critic likes.
#pragma once

#include <set>

#include "level_tool/design/brief.h"

namespace design {

struct Design {
  Level level;
  float cost = 0;  // The critic's; lower is better.
};

// The best of `attempts` runs whose outline is not among `taken`; nothing if all were flawed.
std::optional<Design> Generate(const Brief& brief, const std::set<std::string>& taken,
                               unsigned seed, int attempts);

}  // namespace design
