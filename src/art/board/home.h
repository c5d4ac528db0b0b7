#pragma once

#include "engine/scene/node.h"

namespace art {

// The prize on the home cube, made to stand on the cube's top at scale 0.75. It is tagged
// "EndObject", and has an Animator with the clips "Idle" and "Win" and the inactive children
// "pfx_point_B_idle" and "pfx_point_B_grab".
engine::Template HomeTemplate(int world);

}  // namespace art
