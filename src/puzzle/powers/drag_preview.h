// What follows the finger while a power or an editor's tool is dragged. It floats above the finger,
// so as not to be hidden by it, and snaps onto the plain cube that it is over.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace puzzle {

// It sits on the camera's node.
class DragPreview : public engine::Component {
 public:
  static constexpr float kLift = 2;  // Above the point under the finger.
  // From the end of a drag to its placement, which lets the preview's last snap be seen.
  static constexpr engine::Seconds kDropDelay = 0.1s;

  std::vector<engine::Handle<engine::Node>> PowerObjects;  // Each named for its tool.
  engine::Seconds snapSpeed = 0.1s;
  // How many pixels the finger may stray before the preview leaves its cube.
  float objectDistance = 5;
  bool snaps = true;

  void Show(std::string_view tool);
  void Hide();
  bool IsShown() const { return static_cast<bool>(currentObject); }
  // What the preview is over, or was over when it was hidden; null for nothing.
  engine::Node* Target() const { return target_.get(); }
  // Swells the plain cube under the preview, and lets the one before it shrink back.
  void AnimateSnappedCube();

 private:
  void OnUpdate() override;
  void OnDisable() override { Hide(); }

  engine::Vec3 AboveFinger() const;
  bool SnapsToTarget() const;
  bool RestsOnTarget() const;
  void Probe();

  engine::Handle<engine::Node> currentObject;
  engine::Handle<engine::Node> target_;
  engine::Handle<engine::Node> lastSnappedCube;
};

}  // namespace puzzle
