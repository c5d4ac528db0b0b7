/*
 * Replaces triangles with the parts of them that lie within a sector around a center. CutToSector
 * describes the sector by half-planes through the center, clips each triangle to one half of the
 * sector at a time, and appends the pieces as fans with a faded fringe along the two outer edges.
 */
#include "engine/render/frame/sector.h"

#include <cmath>

namespace render {
namespace {

using engine::Vec2;
using Polygon = std::vector<Vertex>;

// `inward` must have unit length, so that Depth is a distance in pixels, positive inside. A
// positive shift moves the line inwards and keeps less.
struct HalfPlane {
  Vec2 point;
  Vec2 inward;

  float Depth(const Vertex& vertex) const {
    return glm::dot(Vec2(vertex.position) - point, inward);
  }
  HalfPlane Shifted(float by) const { return {point + inward * by, inward}; }
  HalfPlane Opposite() const { return {point, -inward}; }
};

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {.position = glm::mix(a.position, b.position, t),
          .uv = glm::mix(a.uv, b.uv, t),
          .color = ToPixel(Lerp(ToColor(a.color), ToColor(b.color), t))};
}

// Walks the sides in order, so a convex polygon stays convex, as AddFan needs. Corners on the line
// are kept.
Polygon Clip(const Polygon& polygon, const HalfPlane& plane) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[(i + 1) % polygon.size()];
    const float depth_a = plane.Depth(a);
    const float depth_b = plane.Depth(b);
    if (depth_a >= 0) kept.push_back(a);
    if ((depth_a >= 0) != (depth_b >= 0)) {
      // The signs differ, so the divisor is never zero: depths of 3 and -1 cut at 0.75 of the way.
      kept.push_back(Between(a, b, depth_a / (depth_a - depth_b)));
    }
  }
  return kept;
}

void AddFan(Geometry& geometry, const Polygon& polygon) {
  const std::uint32_t first = geometry.NextIndex();
  geometry.vertices.insert(geometry.vertices.end(), polygon.begin(), polygon.end());
  // Five corners make three triangles; fewer than three make none.
  for (std::uint32_t i = 2; i < polygon.size(); ++i) {
    geometry.AddTriangle(first, first + i - 1, first + i);
  }
}

// What lies inside `edge`, fading out over the pixel that the edge runs through.
void AddFeathered(Geometry& geometry, const Polygon& polygon, const HalfPlane& edge) {
  AddFan(geometry, Clip(polygon, edge.Shifted(0.5f)));
  Polygon fringe = Clip(Clip(polygon, edge.Shifted(-0.5f)), edge.Shifted(0.5f).Opposite());
  // Alpha is full at a depth of 0.5, where the fringe meets the solid part, half on the edge, and
  // nothing at -0.5.
  for (Vertex& vertex : fringe) vertex.color.a *= engine::Clamp01(edge.Depth(vertex) + 0.5f);
  AddFan(geometry, fringe);
}

}  // namespace

void CutToSector(Geometry& geometry, std::size_t first_index, Vec2 center, const Transform2D& axes,
                 RadialFill fill) {
  // Copied because the old indices are dropped and new ones appended in their place. Their count
  // must be a multiple of three.
  const std::vector<std::uint32_t> whole(geometry.indices.begin() + first_index,
                                         geometry.indices.end());
  geometry.indices.resize(first_index);
  if (fill.amount <= 0) return;

  const auto clockwise_of = [&](float part) {
    const float angle = engine::Radians(fill.start + 360 * fill.amount * part);
    // Angle 0 points along the y axis: there the inward side is the x axis, which lies clockwise
    // of it.
    return HalfPlane{center,
                     glm::normalize(axes.x_axis * std::cos(angle) - axes.y_axis * std::sin(angle))};
  };
  // Each half of a sector is convex, as the whole may not be.
  const HalfPlane start = clockwise_of(0);
  const HalfPlane middle = clockwise_of(0.5f);
  const HalfPlane end = clockwise_of(1);
  for (std::size_t i = 0; i < whole.size(); i += 3) {
    const Polygon triangle{geometry.vertices[whole[i]], geometry.vertices[whole[i + 1]],
                           geometry.vertices[whole[i + 2]]};
    // The cut along the middle stays hard, since the two halves meet there. For a start of 0 and
    // an amount of 0.75, they span 0 to 135 and 135 to 270 degrees.
    AddFeathered(geometry, Clip(triangle, middle.Opposite()), start);
    AddFeathered(geometry, Clip(triangle, middle), end.Opposite());
  }
}

}  // namespace render
