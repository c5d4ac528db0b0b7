// Closed flat outlines, to fill or to extrude. They may be concave, and run either way round.
#pragma once

#include <vector>

#include "engine/scene/math.h"

namespace art {

using Outline = std::vector<engine::Vec2>;

Outline Circle(float radius, int corners = 16);
Outline Rectangle(float width, float height);
// With a point at the top.
Outline Star(int points, float outer_radius, float inner_radius);
// The points of `right_half`, and their mirror images across x = 0.
Outline Symmetric(const Outline& right_half);
// Each corner becomes a curve that starts up to `reach` before it.
Outline Rounded(const Outline& outline, float reach, int steps = 3);
// Moved outwards all round; inwards for a negative `margin`.
Outline Grown(const Outline& outline, float margin);
Outline Clockwise(Outline outline);

struct Corner {
  engine::Vec2 before;
  engine::Vec2 at;
  engine::Vec2 after;
};

Corner CornerOf(const Outline& outline, std::size_t index);
// Along a clockwise outline, this points outwards.
inline engine::Vec2 LeftOf(engine::Vec2 way) { return {-way.y, way.x}; }

}  // namespace art
