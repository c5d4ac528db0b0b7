#include "art/board/view.h"

#include <algorithm>
#include <glm/ext/quaternion_common.hpp>

namespace art {
namespace {

using engine::Vec3;

constexpr int kLastLine = 6;  // Of the 7 rows and columns.
constexpr float kPitch = 42;
// Off the board's own axis, so that the cubes show a second side.
constexpr float kYaw = 90 - 18;
constexpr float kDistance = 22;
// The whole board, seen from here, fills the room between the bars.
constexpr float kWholeHalfHeight = 4.4f;
constexpr float kRaise = 0.2f;  // Over the cubes' middles, for the hero and the prize on top.
constexpr float kLift = 0.33f;  // The bar at the bottom is the taller one.
// A board of a few cubes is brought nearer, but not so near that its cubes look blown up.
constexpr float kNearestHalfHeight = 2.9f;

// The box that holds some points, in the camera's own axes.
struct Span {
  Vec3 low;
  Vec3 high;

  explicit Span(Vec3 point) : low(point), high(point) {}
  void Add(Vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  Vec3 Middle() const { return (low + high) / 2.f; }
  Vec3 Reach() const { return (high - low) / 2.f; }
};

Span SpanOf(const std::vector<engine::Handle<engine::Node>>& cubes) {
  const engine::Quat seen = glm::conjugate(BoardViewRotation());
  Span span(seen * cubes.front()->Position());
  for (const auto& cube : cubes) span.Add(seen * cube->Position());
  return span;
}

void Frame(engine::Camera& camera, Vec3 middle, float half_height) {
  camera.orthographic = true;
  camera.half_height = half_height;
  camera.far_plane = 80;
  const engine::Quat rotation = BoardViewRotation();
  camera.node().SetRotation(rotation).SetPosition(middle - rotation * engine::kForward * kDistance);
}

Span WholeBoard() {
  const engine::Quat seen = glm::conjugate(BoardViewRotation());
  Span whole(seen * Vec3(0, 0, 0));
  for (const Vec3 corner :
       {Vec3(kLastLine, 0, 0), Vec3(0, 0, kLastLine), Vec3(kLastLine, 0, kLastLine)}) {
    whole.Add(seen * corner);
  }
  return whole;
}

// Looks at a span of cube middles with the room around it that the whole board has.
void FrameCubes(engine::Camera& camera, const Span& cubes) {
  const engine::Quat view = BoardViewRotation();
  const float room = kWholeHalfHeight - WholeBoard().Reach().y;
  const Vec3 reach = cubes.Reach() + room;
  const float half_height = std::clamp(std::max(reach.y, reach.x / camera.Aspect()),
                                       kNearestHalfHeight, kWholeHalfHeight);
  const float lift = kLift * half_height / kWholeHalfHeight;
  Frame(camera, view * cubes.Middle() + kRaise * engine::kUp - view * engine::kUp * lift,
        half_height);
}

}  // namespace

engine::Quat BoardViewRotation() { return engine::Euler(kPitch, kYaw, 0); }

void FrameBoard(engine::Camera& camera) { FrameCubes(camera, WholeBoard()); }

void FrameBoard(engine::Camera& camera, const std::vector<engine::Handle<engine::Node>>& cubes) {
  if (cubes.empty()) return FrameBoard(camera);
  FrameCubes(camera, SpanOf(cubes));
}

float BoardZoom(const engine::Camera& camera) { return kWholeHalfHeight / camera.half_height; }

void FrameThumbnail(engine::Camera& camera,
                    const std::vector<engine::Handle<engine::Node>>& cubes) {
  constexpr float kMargin = 1.1f;  // From the middle of an outermost cube.
  if (cubes.empty()) return;
  const Span span = SpanOf(cubes);
  const Vec3 reach = span.Reach() + kMargin;
  Frame(camera, BoardViewRotation() * span.Middle(), std::max(reach.y, reach.x / camera.Aspect()));
}

}  // namespace art
