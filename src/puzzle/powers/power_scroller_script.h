// Scrolls the bar on its node by a small step for each press of a scroll control.
#pragma once

#include "engine/scene/node.h"

namespace puzzle {

class PowerScrollerScript : public engine::Component {
 public:
  // The first frame's step, as a part of the whole range. Later steps shrink to nothing.
  float moveDistance = 0.1f;

  void ScrollUp() { StartRoutine(Scroll(+1)); }
  void ScrollDown() { StartRoutine(Scroll(-1)); }
  // Brings `target`, an item of the bar, to the start of the view.
  void SnapTo(const engine::Node& target);

 private:
  engine::Routine Scroll(float sign);
};

}  // namespace puzzle
