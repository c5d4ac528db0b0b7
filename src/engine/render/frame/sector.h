#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace render {

// Cuts the triangles from `first_index` on down to a soft-edged sector. Positions are in pixels.
void CutToSector(Geometry& geometry, std::size_t first_index, engine::Vec2 center,
                 const Transform2D& axes, RadialFill fill);

}  // namespace render
