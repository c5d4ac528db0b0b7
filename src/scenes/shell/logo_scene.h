// The first thing the player sees: the letters of the name tumbling into place.
#pragma once

#include "engine/scene/node.h"

namespace scenes {

void BuildLogoScene(engine::Node& scene);

}  // namespace scenes
