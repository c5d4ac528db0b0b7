// The overlay that every scene shares: the header, the shared panels, the spinner and the toasts.
//
// Each shared panel is an inactive layer that covers the screen, made here and handed to its
// builder, which fills it (usually with an art::Dialog) and adds its components to it. The canvas
// manager shows and hides it; a close button is
//
//   card.CloseButton().OnClick(canvas, &shell::CommonCanvasManager::OnCloseButton, true);
//
// Components that belong on the canvas itself go on canvas.node().
#pragma once

#include "engine/scene/node.h"

namespace scenes {

// It moves itself out of `scene`, to stay for the whole run. `lives` carries the lives manager.
void BuildCommonCanvas(engine::Node& scene, engine::Node& lives);

}  // namespace scenes
