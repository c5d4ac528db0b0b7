#pragma once

#include "app/options.h"

namespace app {

// Runs the game in a window until the player ends it. Returns the exit code.
int PlayOnDesktop(const Options& options);

}  // namespace app
