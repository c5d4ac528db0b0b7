// What the puzzle adds to the main scene and to the shared canvas.
#pragma once

#include "engine/scene/node.h"

namespace scenes {

// Fills `half`, an inactive node, with everything of the play half: board, hero, screen and
// overlays. Returns the play camera's node, which carries ButtonGamePlay and its neighbours.
engine::Node& BuildPlayHalf(engine::Node& half);

// The node "ThumbnailCamera", with its Camera and ScreenCaptureManager. It brings its own
// light.
engine::Node& BuildThumbnailCamera(engine::Node& parent);

// The node "LivesManager", with the lives, their journal and the retry window's timer. It keeps
// itself across scenes.
engine::Node& BuildLivesManager(engine::Node& parent);

// Adds the retry panel to the shared canvas, and RetryAndAFHController to `canvas` itself. The
// controller's AskForHelpPanel is an empty, inactive node for the ask-for-help slides to fill.
void BuildRetryWindow(engine::Node& canvas);

}  // namespace scenes
