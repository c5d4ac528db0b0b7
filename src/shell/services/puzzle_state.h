#pragma once

#include "state/load_save_puzzle.h"

namespace shell {

// The state that outlives every scene. Throws when the app has made none.
inline state::LoadSavePuzzle& PuzzleState() { return base::Use<state::LoadSavePuzzle>(); }

}  // namespace shell
