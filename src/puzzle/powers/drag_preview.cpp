/*
 * Moves the preview of the dragged tool and decides which node it is over. Show picks the preview
 * by name, OnUpdate probes and then moves it in each frame, and Hide probes once more and leaves
 * the result in Target for whoever places the tool.
 */
#include "puzzle/powers/drag_preview.h"

#include <cmath>

#include "engine/motion/tween.h"
#include "engine/scene/input.h"
#include "engine/scene/picking.h"
#include "puzzle/board/cube.h"

namespace puzzle {
namespace {

constexpr float kDepth = 10;
constexpr float kRestHeight = 0.51f;
// A snap covers all but a fiftieth of its way in `snapSpeed`.
constexpr float kSnapRate = 4;
constexpr float kSwollenScale = 1.2f;
constexpr auto kSwellTime = 0.25s;

bool IsPlain(const engine::Handle<engine::Node>& node) {
  return node && IsKind(*node, CubeKind::Normal);
}

}  // namespace

void DragPreview::Show(std::string_view tool) {
  // A target left from an earlier drag must not count for this one. If no preview has the tool's
  // name, nothing is shown and IsShown stays false.
  target_ = currentObject = nullptr;
  for (const auto& preview : PowerObjects) {
    preview->SetActive(preview->name == tool);
    if (preview->ActiveSelf()) currentObject = preview->SetPosition(AboveFinger());
  }
}

void DragPreview::Hide() {
  // A second Hide returns here, so the target found by the first one stays as it was.
  if (!currentObject) return;
  // The finger may have moved since the last update, so the target is settled from where it is
  // now.
  Probe();
  std::exchange(currentObject, nullptr)->SetActive(false);
}

void DragPreview::AnimateSnappedCube() {
  if (lastSnappedCube) motion::ScaleTo(*lastSnappedCube, engine::Vec3(1), kSwellTime);
  lastSnappedCube = IsPlain(target_) ? target_ : nullptr;
  if (lastSnappedCube) motion::ScaleTo(*lastSnappedCube, engine::Vec3(kSwollenScale), kSwellTime);
}

void DragPreview::OnUpdate() {
  if (!currentObject) return;
  Probe();
  const engine::Vec3 goal =
      SnapsToTarget() ? target_->Position() + kRestHeight * engine::kUp : AboveFinger();
  // Makes the speed independent of the frame rate. With a `snapSpeed` of 0.1 s, a frame of 0.025 s
  // covers 1 - e^-1, about 63% of the way; two of them cover about 86%, as one frame of 0.05 s
  // does.
  const float part = 1 - std::exp(-kSnapRate * engine::Time().delta / snapSpeed.count());
  currentObject->SetPosition(engine::Lerp(currentObject->Position(), goal, part));
}

engine::Vec3 DragPreview::AboveFinger() const {
  const engine::Vec3 finger(engine::Input().Pointer(), kDepth);
  return node().Get<engine::Camera>().ScreenToWorld(finger) + kLift * engine::kUp;
}

bool DragPreview::SnapsToTarget() const { return snaps && IsPlain(target_); }

bool DragPreview::RestsOnTarget() const {
  if (!SnapsToTarget()) return false;
  // The preview floats `kLift` above the finger, so the finger belongs that far below the cube.
  // The point is projected to the screen because `objectDistance` is in pixels.
  const engine::Vec2 anchor =
      node().Get<engine::Camera>().WorldToScreen(target_->Position() - kLift * engine::kUp);
  const engine::Vec2 strayed = glm::abs(engine::Input().Pointer() - anchor);
  return strayed.x <= objectDistance && strayed.y <= objectDistance;
}

// From where the finger would have the preview, not from where it has got to: a ray from a snapped
// preview could never leave its cube.
void DragPreview::Probe() {
  // Keeps the target without a new ray while the finger stays near it, so that a slight tremble
  // does not make the preview jump between cubes.
  if (RestsOnTarget()) return;
  const auto hit = engine::Raycast({AboveFinger(), node().Forward()});
  target_ = hit ? hit->node : nullptr;
}

}  // namespace puzzle
