#pragma once

#include <vector>

#include "records/puzzle_info.h"

namespace state {

// The levels that ship with the game, as the records that a server deals in.
std::vector<records::DefaultPuzzleInfo> BuiltInLevelList();

}  // namespace state
