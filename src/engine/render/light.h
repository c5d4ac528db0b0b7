#pragma once

#include "engine/scene/node.h"

namespace render {

struct Daylight {
  engine::Color sun{1.1f, 1.06f, 0.98f};    // What a white surface shows facing the sun...
  engine::Color shade{0.6f, 0.62f, 0.78f};  // ...and facing away from it.
  engine::Color rim{0.1f, 0.1f, 0.12f};     // Is added where a surface turns away from the eye.

  bool operator==(const Daylight&) const = default;
};

// A sun that shines along its node's +z. A camera uses the one that hangs under it, or else the one
// enabled last among those on its layers and under no camera. With none, plain daylight falls over
// its left shoulder.
class Light : public engine::Listed<Light> {
 public:
  explicit Light(Daylight colors = {}) : colors(colors) {}

  Daylight colors;
};

}  // namespace render
