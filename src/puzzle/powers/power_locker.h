// Decides which buttons the power bar offers for the world being played.
#pragma once

#include "engine/scene/node.h"
#include "puzzle/level/powers.h"

namespace ui {
class Button;
}

namespace puzzle {

class PowerLocker : public engine::Component {
 public:
  using Powers = puzzle::Powers;

  // Each has a child "CountBG", the badge with its count. PortalR has no button.
  PerPower<engine::Handle<ui::Button>> buttons;

  // Shows the buttons of the current world.
  void LoadCurrentPowers();
  // Greys out the button of a power that the level gives none of.
  void RemovePowerFromPanel(Powers power);
  // In `buttons`; -1 when none has exactly that name.
  int GetButtonIndex(std::string_view power_name) const;
  void SetInteractable(bool interactable);

 private:
  void OnStart() override { LoadCurrentPowers(); }
};

}  // namespace puzzle
