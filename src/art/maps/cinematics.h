// The short film that opens each world: Pimo is carried off from home, and a road of cubes rises to
// lead him back.
#pragma once

#include "engine/scene/camera.h"

namespace art {

// Fills `film` with its set, its captions, and an Animator whose default clip plays it when asked
// to. Returns its own camera, whose order and layers are the caller's to set.
engine::Camera& BuildCinematic(engine::Node& film, int world);

// Black bars above and below the picture of a wide screen, which is 2 units high between its edges.
engine::Node& AddLetterbox(engine::Node& parent);

}  // namespace art
