/*
 * Appends a rectangle to the frame's own geometry, as four transformed vertices and the indices
 * that join them.
 */
#include "engine/render/frame/frame.h"

namespace render {

void Frame::AddQuad(const Rect& rect, const Rect& uv, const Transform2D& transform, Pixel color) {
  const std::uint32_t first = geometry.NextIndex();
  // Clockwise where y points up, the order that fringes rely on.
  for (const engine::Vec2 corner : {engine::Vec2(0, 0), {0, 1}, {1, 1}, {1, 0}}) {
    geometry.vertices.push_back({.position = {transform(rect.min + rect.Size() * corner), 0},
                                 .uv = uv.min + uv.Size() * corner,
                                 .color = color});
  }
  geometry.AddQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace render
