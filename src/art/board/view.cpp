#include "art/board/view.h"

#include <algorithm>
#include <glm/ext/quaternion_common.hpp>

namespace art {
namespace {

constexpr engine::Vec3 kBoardCenter{3, 0.2f, 3};
constexpr float kPitch = 42;
// Off the board's own axis, so that the cubes show a second side.
constexpr float kYaw = 90 - 18;
constexpr float kDistance = 22;

void Frame(engine::Camera& camera, engine::Vec3 middle, float half_height) {
  camera.orthographic = true;
  camera.half_height = half_height;
  camera.far_plane = 80;
  const engine::Quat rotation = BoardViewRotation();
  camera.node().SetRotation(rotation).SetPosition(middle - rotation * engine::kForward * kDistance);
}

}  // namespace

engine::Quat BoardViewRotation() { return engine::Euler(kPitch, kYaw, 0); }

void FrameBoard(engine::Camera& camera) {
  constexpr float kLift = 0.33f;  // The bar at the bottom is the taller one.
  Frame(camera, kBoardCenter - BoardViewRotation() * engine::kUp * kLift, 4.4f);
}

void FrameThumbnail(engine::Camera& camera,
                    const std::vector<engine::Handle<engine::Node>>& cubes) {
  constexpr float kMargin = 1.1f;  // From the middle of an outermost cube.
  if (cubes.empty()) return;
  const engine::Quat view = BoardViewRotation();
  engine::Vec3 low = glm::conjugate(view) * cubes.front()->Position();
  engine::Vec3 high = low;
  for (const auto& cube : cubes) {
    const engine::Vec3 seen = glm::conjugate(view) * cube->Position();
    low = glm::min(low, seen);
    high = glm::max(high, seen);
  }
  const engine::Vec3 reach = (high - low) / 2.f + kMargin;
  Frame(camera, view * (low + high) / 2.f, std::max(reach.y, reach.x / camera.Aspect()));
}

}  // namespace art
