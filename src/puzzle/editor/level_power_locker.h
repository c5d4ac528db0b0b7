// Offers only the tools of the worlds that the player has reached, as of when the editor opens.
#pragma once

#include "engine/scene/node.h"
#include "puzzle/editor/tools.h"

namespace puzzle {

class LevelPowerLocker : public engine::Component {
 public:
  using Powers = Tool;

 private:
  void OnStart() override;
};

}  // namespace puzzle
