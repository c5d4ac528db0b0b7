#pragma once

#include "engine/scene/component.h"

namespace ui {
class Button;
}

namespace shell {

// The plain menu's buttons: one into the editor, and one for the player's own levels that is dead
// until a level has been saved.
class ButtonMenu : public engine::Component {
 public:
  engine::Handle<ui::Button> userLevelButton;

  void OnLevelMaking();

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace shell
