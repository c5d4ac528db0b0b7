#pragma once

#include "shell/canvas/common_canvas_manager.h"

namespace puzzle {

// Opens the store on `tab`, for a player who has run out of what it sells.
inline void OpenStoreAtPaywall(std::string_view tab) {
  auto& canvas = shell::CommonCanvasManager::Instance();
  canvas.IsPaywallHit = true;
  canvas.OnStoreButton(tab);
}

}  // namespace puzzle
