// The levels that ship with the game.
#pragma once

#include <string_view>

namespace state {

inline constexpr int kWorldCount = 3;
inline constexpr int kLevelsPerWorld = 50;

struct BuiltInLevel {
  // The board, the start, the home and the powers on offer.
  std::string_view question;
  // One placement of powers that solves it.
  std::string_view answer;
};

extern const BuiltInLevel kBuiltInLevels[kWorldCount][kLevelsPerWorld];

}  // namespace state
