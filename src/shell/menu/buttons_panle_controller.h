#pragma once

#include "engine/scene/node.h"

namespace shell {

// Shows the two home buttons that the server's game settings switch on and off.
class ButtonsPanleController : public engine::Component {
 public:
  engine::Handle<engine::Node> CreateLevelButton, CommunityLevelButton;

  void UpdateButtons();

 private:
  void OnEnable() override;
};

}  // namespace shell
