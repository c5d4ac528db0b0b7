// Which file in assets/sounds each of the audio manager's sources plays.
#pragma once

#include "engine/scene/node.h"

namespace scenes {

// An audio manager with all its sources, as a child of `parent`.
void BuildSounds(engine::Node& parent);

}  // namespace scenes
