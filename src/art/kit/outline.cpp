/*
 * Makes and reshapes closed outlines, given as points whose last joins the first. CornerOf
 * supplies the wrap-around neighbours that rounding, growing and the test for direction work with.
 * Filling and growing depend on a clockwise order, which Clockwise establishes.
 */
#include "art/kit/outline.h"

#include <algorithm>
#include <cmath>

namespace art {

using engine::Vec2;

namespace {

Vec2 Around(int step, int steps) {
  const float angle = 2 * engine::kPi * step / steps;
  // Sine for x and cosine for y start at the top and run clockwise: step 1 of 4 is (1, 0).
  return {std::sin(angle), std::cos(angle)};
}

}  // namespace

Corner CornerOf(const Outline& outline, std::size_t index) {
  const std::size_t count = outline.size();
  // Adding `count` before subtracting keeps the unsigned index from wrapping below 0. The outline
  // must not be empty.
  return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

Outline Circle(float radius, int corners) {
  Outline circle;
  for (int i = 0; i < corners; ++i) circle.push_back(Around(i, corners) * radius);
  return circle;
}

Outline Rectangle(float width, float height) {
  const Vec2 half(width / 2, height / 2);
  return {{-half.x, half.y}, half, {half.x, -half.y}, -half};
}

Outline Star(int points, float outer_radius, float inner_radius) {
  Outline star = Circle(1, 2 * points);
  for (int i = 0; i < 2 * points; ++i) star[i] *= i % 2 ? inner_radius : outer_radius;
  return star;
}

Outline Symmetric(const Outline& right_half) {
  Outline whole = right_half;
  for (auto point = right_half.rbegin(); point != right_half.rend(); ++point) {
    // A point on the axis is its own mirror image, and a double would leave a side without length.
    if (point->x != 0) whole.emplace_back(-point->x, point->y);
  }
  return whole;
}

Outline Rounded(const Outline& outline, float reach, int steps) {
  constexpr float kMostOfASide = 0.45f;
  Outline rounded;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Corner corner = CornerOf(outline, i);
    const auto towards = [&](Vec2 other) {
      return glm::mix(corner.at, other,
                      std::min(reach / glm::distance(corner.at, other), kMostOfASide));
    };
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // A quadratic curve pulled towards the old corner; with 3 steps each corner becomes 4
      // points.
      rounded.push_back(glm::mix(glm::mix(towards(corner.before), corner.at, t),
                                 glm::mix(corner.at, towards(corner.after), t), t));
    }
  }
  return rounded;
}

Outline Grown(const Outline& outline, float margin) {
  constexpr float kSharpestMitre = 0.35f;
  const Outline clockwise = Clockwise(outline);
  Outline grown;
  for (std::size_t i = 0; i < clockwise.size(); ++i) {
    const Corner corner = CornerOf(clockwise, i);
    const Vec2 a = LeftOf(glm::normalize(corner.at - corner.before));
    const Vec2 b = LeftOf(glm::normalize(corner.after - corner.at));
    // At a right angle the point moves by (a + b) * margin, which shifts both sides by exactly
    // `margin`. The floor stops a hairpin from shooting far out. One point results for each, in
    // clockwise order, as Stack needs.
    grown.push_back(corner.at + (a + b) * margin / std::max(1 + glm::dot(a, b), kSharpestMitre));
  }
  return grown;
}

Outline Clockwise(Outline outline) {
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // Sums up twice the signed area, which is positive for a counterclockwise outline.
    area += glm::dot(LeftOf(outline[i]), CornerOf(outline, i).after);
  }
  if (area > 0) std::ranges::reverse(outline);
  return outline;
}

}  // namespace art
