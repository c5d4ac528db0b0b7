// The main scene: its menu half, its play half and, the first time, all that outlives it.
#pragma once

#include "engine/scene/node.h"

namespace scenes {

void BuildMainScene(engine::Node& scene);

}  // namespace scenes
