#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace shell {

// Glides the vertical scroll view on its node from one button to the next at each press of "A".
class ScrollBarPosition : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Node>> buttons;
  int count = 0;  // The button it stands at.

 private:
  void OnStart() override;
  void OnUpdate() override;

  float PositionOfButton(float screen_length) const;
  engine::Routine Glide();

  engine::RoutineSlot gliding_;
};

}  // namespace shell
