// The levels that ship with the game.
#pragma once

#include <string_view>

#include "records/progress.h"

namespace state {

inline constexpr int kWorldCount = 3;
inline constexpr int kLevelsPerWorld = 50;
// The editors' choice adds levels to a world, but never this many.
inline constexpr int kMostLevelsInAWorld = 10'000;

// Whether progress from a file or the server can be the game's: in one of its worlds, or in the one
// past the last that the very last win opens, and no further than a world's levels go.
inline bool IsProgressOfTheGame(const records::PlayerProgressInfo& reached) {
  return reached.World >= 0 && reached.World <= kWorldCount &&
         reached.Level >= records::PlayerProgressInfo::kNothingSolved &&
         reached.Level < kMostLevelsInAWorld;
}

struct BuiltInLevel {
  // The board, the start, the home and the powers on offer.
  std::string_view question;
  // One placement of powers that solves it.
  std::string_view answer;
};

extern const BuiltInLevel kBuiltInLevels[kWorldCount][kLevelsPerWorld];

}  // namespace state
