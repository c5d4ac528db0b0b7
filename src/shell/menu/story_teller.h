#pragma once

#include "engine/scene/component.h"

namespace shell {

// Follows a world's cinematic with that world's story, if it has one. It is shown with the level
// map.
class StoryTeller : public engine::Component {
 private:
  void OnEnable() override { watching_ = false; }
  void OnUpdate() override;

  bool watching_ = false;
};

}  // namespace shell
