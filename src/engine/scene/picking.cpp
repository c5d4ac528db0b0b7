/*
 * Finds the nearest box that a ray enters. Pick turns a pixel into a ray through the camera,
 * Raycast filters the colliders by layer, and DistanceAlong measures one box in that box's own
 * space.
 */
#include "engine/scene/picking.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace engine {

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const {
  constexpr float kTiny = 1e-9f;
  const Mat4& world = node().WorldMatrix();
  if (std::abs(glm::determinant(world)) < kTiny) return std::nullopt;
  const Mat4 to_box = glm::inverse(world);
  const Vec3 origin = Vec3(to_box * Vec4(ray.origin, 1)) - center;
  // Not normalized, so that distances stay those of the original ray: in a node scaled by 2 the
  // direction has length 0.5, matching the halved lengths around it.
  const Vec3 direction = to_box * Vec4(ray.direction, 0);

  float enters = -std::numeric_limits<float>::infinity();
  float leaves = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = size[axis] / 2;
    // Parallel to this pair of faces: outside them the ray never enters, between them the axis
    // sets no limit.
    if (std::abs(direction[axis]) < kTiny) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    const float low = (-half - origin[axis]) / direction[axis];
    const float high = (half - origin[axis]) / direction[axis];
    enters = std::max(enters, std::min(low, high));
    leaves = std::min(leaves, std::max(low, high));
  }
  // A ray that starts inside the box, or past it, counts as a miss.
  if (enters < 0 || enters > leaves) return std::nullopt;
  return enters;
}

std::optional<Hit> Raycast(const Ray& ray, float reach, unsigned layers) {
  std::optional<Hit> nearest;
  for (const BoxCollider* collider : BoxCollider::All()) {
    if (!(layers & LayerMask(collider->node().Layer()))) continue;
    const auto distance = collider->DistanceAlong(ray);
    if (!distance || *distance >= reach) continue;
    // From here on a collider must be strictly nearer; at equal distance the first one stays.
    reach = *distance;
    nearest = Hit{collider->node(), ray.At(reach), reach};
  }
  return nearest;
}

std::optional<Hit> Pick(const Camera& camera, Vec2 pixel) {
  return Raycast(camera.RayThrough(pixel), std::numeric_limits<float>::infinity(), camera.layers);
}

}  // namespace engine
