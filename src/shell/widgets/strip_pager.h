#pragma once

#include "engine/scene/component.h"

namespace shell {

// Glides the horizontal scroll view on its node along, for the arrows beside a strip of tiles.
class StripPager : public engine::Component {
 public:
  float childWidth = 0;  // A tile and its gap.

  // Both do nothing during a glide, at that end, or when the whole strip is in view.
  void OnMoveNext() { Move(+1); }
  void OnMovePrevious() { Move(-1); }

 private:
  void Move(int direction);
  engine::Routine Glide(int direction);

  engine::RoutineSlot gliding_;
};

}  // namespace shell
