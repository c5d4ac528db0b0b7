#pragma once

#include "engine/render/frame/frame.h"

namespace render {

// Turns the list into triangles. Soft edges and shadows are rings of vertices that fade out, so a
// pixel never costs more than an interpolated colour. True when an opaque shape covered the whole
// screen, which took away the passes before.
bool AddFlatPass(const DrawList& list, Frame& frame, GlyphAtlas& atlas);

}  // namespace render
