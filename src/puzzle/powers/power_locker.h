// Decides which buttons the power bar offers for the world being played.
#pragma once

#include "engine/scene/node.h"
#include "puzzle/level/powers.h"

namespace puzzle {

class ToolButton;

class PowerLocker : public engine::Component {
 public:
  using Powers = puzzle::Powers;

  // In bar order. PortalR has none.
  PerPower<engine::Handle<ToolButton>> buttons;

  // Shows the buttons of the current world, ready for use.
  void LoadCurrentPowers();
  // Greys out the button of a power that the level gives none of.
  void RemovePowerFromPanel(Powers power);

 private:
  void OnStart() override { LoadCurrentPowers(); }
};

}  // namespace puzzle
