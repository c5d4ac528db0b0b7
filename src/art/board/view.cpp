#include "art/board/view.h"

namespace art {
namespace {

constexpr engine::Vec3 kBoardCenter{3, 0.2f, 3};
constexpr float kPitch = 42;
// Off the board's own axis, so that the cubes show a second side.
constexpr float kYaw = 90 - 18;
constexpr float kDistance = 22;

// The board's centre shows `lift` above the middle of the picture.
void Frame(engine::Camera& camera, float half_height, float lift) {
  camera.orthographic = true;
  camera.half_height = half_height;
  camera.far_plane = 80;
  const engine::Quat rotation = BoardViewRotation();
  camera.node().SetRotation(rotation).SetPosition(kBoardCenter -
                                                  rotation * engine::Vec3(0, lift, kDistance));
}

}  // namespace

engine::Quat BoardViewRotation() { return engine::Euler(kPitch, kYaw, 0); }

void FrameBoard(engine::Camera& camera) { Frame(camera, 4.4f, 0.33f); }

void FrameThumbnail(engine::Camera& camera) { Frame(camera, 3.8f, 0); }

}  // namespace art
