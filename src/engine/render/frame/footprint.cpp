/*
 * Marks the cells of a coarse grid that projected shapes may touch, and notes the range of depths
 * among them. Each box or triangle is reduced to the rectangle around its corners on the screen,
 * which may take in too much. The rectangles and the depth stretch describe the calls added so
 * far, so all of a scene's calls must come first.
 */
#include "engine/render/frame/footprint.h"

#include <algorithm>
#include <array>
#include <limits>

namespace render {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr float kCell = 8;  // Pixels.

// Transforms a single corner and reaches the others by adding edges, which doubles the known
// corners with each axis: 1, then 2, 4 and 8. Plain sums work because nothing is divided by w yet.
std::array<Vec4, 8> CornersOf(const Bounds& box, const engine::Mat4& transform) {
  std::array<Vec4, 8> corners{transform * Vec4(box.center - box.half_size, 1)};
  for (int axis = 0; axis < 3; ++axis) {
    const Vec4 edge = transform[axis] * (2 * box.half_size[axis]);
    const int known = 1 << axis;
    for (int i = 0; i < known; ++i) corners[known + i] = corners[i] + edge;
  }
  return corners;
}

}  // namespace

Footprint::Footprint(Vec2 picture_size)
    : size_(picture_size), cells_(glm::ceil(size_ / kCell)), covered_(cells_.x * cells_.y) {}

void Footprint::Add(const DrawCall& call, const engine::Mat4& view_projection,
                    const Geometry& shared) {
  const engine::Mat4 to_clip = view_projection * call.model;
  if (call.mesh) {
    const std::vector<Bounds>& parts = call.mesh->Parts();
    const auto cover = [&](PartRun run) {
      for (std::size_t i = run.first; i < run.end; ++i) Cover(CornersOf(parts[i], to_clip));
    };
    if (call.shown_parts.empty()) cover({0, parts.size()});
    std::ranges::for_each(call.shown_parts, cover);
    return;
  }
  // Particles lie far apart, so each of their triangles counts alone.
  const auto corner = [&](std::size_t index) {
    return to_clip * Vec4(shared.vertices[shared.indices[index]].position, 1);
  };
  for (std::size_t i = call.first_index; i < call.end_index; i += 3) {
    Cover(std::array{corner(i), corner(i + 1), corner(i + 2)});
  }
}

void Footprint::Cover(std::span<const Vec4> corners) {
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high = -low;
  for (const Vec4 corner : corners) {
    // What reaches behind the eye could show anywhere.
    const bool is_ahead = corner.w > 0;
    low = glm::min(low, is_ahead ? Vec3(corner) / corner.w : Vec3(-1));
    high = glm::max(high, is_ahead ? Vec3(corner) / corner.w : Vec3(1));
  }
  // Clip space runs from -1 to 1, so x = 0 in a picture 800 pixels wide gives 1 * 800 / 16 = cell
  // 50.
  const auto in_cells = [this](Vec2 point) {
    return (glm::clamp(point, -1.f, 1.f) + 1.f) * size_ / (2 * kCell);
  };
  const glm::ivec2 first = glm::floor(in_cells(low));
  const glm::ivec2 end = glm::ceil(in_cells(high));
  // Leaves before the depths are noted, so a shape that covers no cell cannot widen their range.
  if (first.x >= end.x || first.y >= end.y) return;
  nearest_ = std::min(nearest_, low.z);
  farthest_ = std::max(farthest_, high.z);
  for (int y = first.y; y < end.y; ++y) {
    std::fill_n(covered_.begin() + y * cells_.x + first.x, end.x - first.x, true);
  }
}

// The offset sits in the column that w multiplies, so the mapping holds after the division by w.
// Margin aside, depths from 0.5 to 0.9 get a scale of 5 and an offset of -3.5, which puts them at
// -1 and 1.
engine::Mat4 Footprint::DepthStretch() const {
  constexpr float kMargin = 1e-4f;
  const float nearest = std::max(nearest_ - kMargin, -1.f);
  const float farthest = std::min(farthest_ + kMargin, 1.f);
  engine::Mat4 stretch(1);
  // With nothing added the range is still inside out, and depth is left alone.
  if (nearest >= farthest) return stretch;
  stretch[2].z = 2 / (farthest - nearest);
  stretch[3].z = -(farthest + nearest) / (farthest - nearest);
  return stretch;
}

std::vector<Rect> Footprint::Rects() const {
  std::vector<Rect> rects;
  for (int y = 0; y < cells_.y; ++y) {
    const auto row = covered_.begin() + y * cells_.x;
    const auto row_end = row + cells_.x;
    for (auto end = row, first = row; (first = std::find(end, row_end, true)) != row_end;) {
      end = std::find(first, row_end, false);
      const Rect run{Vec2(first - row, y) * kCell, glm::min(Vec2(end - row, y + 1) * kCell, size_)};
      // A run with the same columns, right on top of a rectangle, makes it taller instead of
      // starting a new one.
      const auto below = std::ranges::find_if(rects, [&](const Rect& rect) {
        return rect.min.x == run.min.x && rect.max == Vec2(run.max.x, run.min.y);
      });
      if (below == rects.end()) {
        rects.push_back(run);
      } else {
        below->max = run.max;
      }
    }
  }
  return rects;
}

}  // namespace render
