/*
 * Converts between world, view, viewport and screen coordinates. HalfExtent holds the lens
 * arithmetic that the point conversions share, so WorldToScreen and ScreenToWorld undo each other
 * for both kinds of camera.
 */
#include "engine/scene/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/find.h"

namespace engine {

Camera* Camera::Main() { return OnMainCamera<Camera>(); }

float Camera::Aspect() const { return aspect > 0 ? aspect : ScreenSize().x / ScreenSize().y; }

Mat4 Camera::View() const {
  // A scale of 1 keeps the node's own scale out of the view, which matches ViewportToWorld.
  return glm::inverse(Compose(node().Position(), node().Rotation(), Vec3(1)));
}

Mat4 Camera::Projection() const {
  if (!orthographic) {
    return glm::perspectiveLH_NO(Radians(field_of_view), Aspect(), near_plane, far_plane);
  }
  const Vec2 half = HalfExtent(0);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_plane, far_plane);
}

Vec2 Camera::HalfExtent(float depth) const {
  // At 60 degrees and depth 10 this is 10 * tan(30°), about 5.77. An orthographic camera ignores
  // the depth.
  const float height = orthographic ? half_height : depth * std::tan(Radians(field_of_view) / 2);
  return {height * Aspect(), height};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 seen = View() * Vec4(point, 1);
  return {(Vec2(seen) / HalfExtent(seen.z) + 1.f) * 0.5f * ScreenSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  return ViewportToWorld({ScreenToViewport(point), point.z});
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 seen((Vec2(point) * 2.f - 1.f) * HalfExtent(point.z), point.z);
  return node().Position() + node().Rotation() * seen;
}

Vec2 Camera::ScreenToViewport(Vec2 pixel) { return pixel / ScreenSize(); }

Ray Camera::RayThrough(Vec2 pixel) const {
  // Starts on the near plane, not at the eye, so orthographic rays come out parallel.
  const Vec3 origin = ScreenToWorld({pixel, near_plane});
  return {origin, glm::normalize(ScreenToWorld({pixel, far_plane}) - origin)};
}

}  // namespace engine
