// What each usage event really carries. Reporters pass raw counts, or nothing at all; these turn
// that into the labelled parameters that leave the game. An event without a converter keeps its
// own.
#pragma once

#include <string>
#include <string_view>

#include "records/puzzle_info.h"
#include "shell/services/analytics/parameters.h"

namespace shell::converters {

// A lone value travels under this key.
inline constexpr char kLoneValue[] = "Value";

// Numbers among `raw` are in decimal.
TextParameters Convert(std::string_view event, const TextParameters& raw);

TextParameters GetChallengeCommonParameters();

// No event of the game carries these yet.
TextParameters LogEventChallengeWonResult(const TextParameters& raw);
TextParameters HandleGamePlayQuit(int lives, int attempts);
std::string GetLevelTypeName(records::PuzzleType type);

}  // namespace shell::converters
