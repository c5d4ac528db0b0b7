// Finding what lies along a ray.
#pragma once

#include <limits>
#include <optional>

#include "engine/scene/camera.h"

namespace engine {

// A box that rays can hit, in its node's own space.
class BoxCollider : public Listed<BoxCollider> {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : size(size), center(center) {}

  // How far along `ray` it enters the box. A ray that starts inside does not hit.
  std::optional<float> DistanceAlong(const Ray& ray) const;

  Vec3 size;
  Vec3 center;
};

struct Hit {
  Handle<Node> node;
  Vec3 point;
  float distance = 0;
};

// The nearest running collider.
std::optional<Hit> Raycast(const Ray& ray, float reach = std::numeric_limits<float>::infinity(),
                           unsigned layers = kAllLayers);
// The same, among what `camera` sees at `pixel`.
std::optional<Hit> Pick(const Camera& camera, Vec2 pixel);

}  // namespace engine
