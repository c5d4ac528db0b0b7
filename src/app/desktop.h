#pragma once

#include <functional>

#include "app/options.h"

namespace local_server {
class LocalServer;
}

namespace app {

// For a developer's tool that drives the game in its window.
struct DesktopHooks {
  // After each frame's step, on the main thread; with the local server when the game runs one.
  std::function<void(local_server::LocalServer*)> each_frame;
};

// Runs the game in a window until the player ends it. Returns the exit code.
int PlayOnDesktop(const Options& options, const DesktopHooks& hooks = {});

}  // namespace app
