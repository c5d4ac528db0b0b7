// The level map's effects: each world's weather, the marker on the next level, and the bursts that
// answer a tap. It sits beside the LevelInputController.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace shell {

class LevelPFXManager : public engine::Component {
 public:
  // These three are indexed by world. A tap effect has its particles on its root.
  std::vector<engine::Handle<engine::Node>> WorldLevelsPFX;
  std::vector<engine::Template> WorldLockedTapPFX, WorldUnLockedTapPFX;
  engine::Handle<engine::Node> CurrentLevelPFX;
  engine::Vec3 pos{0};  // From a level's button to the marker.

  // Hides the others.
  void EnableWorldLevelPFX(int index);
  void EnableCurrentLevelPFX(engine::Node& parent, const engine::Node& level);
  void ShowWorldTapPFX(int world, int level, bool isLocked);

 private:
  void OnDisable() override { EnableWorldLevelPFX(-1); }
};

}  // namespace shell
