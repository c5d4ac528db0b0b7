// The part of a picture that a scene may touch, as a coarse grid. Only that part is multisampled:
// without a GPU, wiping and averaging the samples of empty sky would cost more than the scene.
#pragma once

#include <span>

#include "engine/render/frame/frame.h"

namespace render {

class Footprint {
 public:
  explicit Footprint(engine::Vec2 picture_size);

  // `shared` holds the triangles of a call that has no mesh.
  void Add(const DrawCall& call, const engine::Mat4& view_projection, const Geometry& shared);
  // Rectangles in pixels, no two of which overlap.
  std::vector<Rect> Rects() const;
  // Spreads the depths that are in use over all of clip space, so that 16 bits tell them apart.
  engine::Mat4 DepthStretch() const;

 private:
  // Whatever lies between the corners, which are in clip space.
  void Cover(std::span<const engine::Vec4> corners);

  engine::Vec2 size_;
  glm::ivec2 cells_;
  std::vector<std::uint8_t> covered_;  // Rows from the bottom.
  float nearest_ = 1;
  float farthest_ = -1;
};

}  // namespace render
