// Keeps track of which portal pairs are on the board, in play and in the editor.
#pragma once

#include <array>
#include <optional>

namespace puzzle {

// Each pair has a look of its own, and a number of one digit.
inline constexpr int kPortalPairCount = 10;

class PortalPairs {
 public:
  // The pair that the next end belongs to: the unfinished one, or else the first that is free.
  // Nothing when all are complete.
  std::optional<int> AddEnd();
  // The first free pair, complete at once.
  std::optional<int> AddPair();
  void Remove(int pair) { ends_.at(pair) = 0; }
  void Clear() { ends_ = {}; }

  bool IsComplete(int pair) const { return ends_.at(pair) == 2; }

 private:
  std::optional<int> GetFreePortalIndex() const { return FirstWith(0); }
  std::optional<int> FirstWith(int ends) const;

  std::array<int, kPortalPairCount> ends_{};
};

}  // namespace puzzle
