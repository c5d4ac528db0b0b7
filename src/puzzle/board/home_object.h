// The prize that waits on the home cube until the hero takes it.
#pragma once

#include "engine/scene/node.h"

namespace puzzle {

class HomeObject : public engine::Component {
 public:
  static constexpr std::string_view kTag = "EndObject";

  // The one on the board; null when there is none.
  static HomeObject* OnBoard();

  // At its full size, inviting the hero.
  void ShowIdle();
  // The three moments of a win, in order.
  void ShowGrabPFX();
  void HideGrabPFX();
  void ShrinkAway();

 private:
  void ShowEffects(bool idle, bool grab);
};

}  // namespace puzzle
