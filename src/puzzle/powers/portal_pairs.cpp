/*
 * Hands out pair numbers by counting the ends of each pair, from 0 for free to 2 for complete.
 */
#include "puzzle/powers/portal_pairs.h"

#include <algorithm>

namespace puzzle {

std::optional<int> PortalPairs::AddEnd() {
  // With counts of 2, 1 and 0, the next end completes pair 1 and the one after it opens pair 2.
  const auto unfinished = FirstWith(1);
  const auto pair = unfinished ? unfinished : GetFreePortalIndex();
  if (pair) ++ends_[*pair];
  return pair;
}

std::optional<int> PortalPairs::AddPair() {
  const auto pair = GetFreePortalIndex();
  if (pair) ends_[*pair] = 2;
  return pair;
}

std::optional<int> PortalPairs::FirstWith(int ends) const {
  const auto found = std::ranges::find(ends_, ends);
  if (found == ends_.end()) return std::nullopt;
  return static_cast<int>(found - ends_.begin());
}

}  // namespace puzzle
