// The pointer as the board feels it, in play and in the editor.
#pragma once

#include "engine/scene/node.h"

namespace puzzle {

class BoardPointer {
 public:
  enum class Phase { kNone, kPress, kHold, kRelease };

  struct Touch {
    Phase phase = Phase::kNone;
    engine::Node* hit = nullptr;  // What the main camera sees there, if anything.
  };

  // Call it once in every frame in which the board takes input. There is no touch while the pointer
  // is over the screen's controls, or if it went down on one: the tap that closes a dialog must not
  // reach the cube behind it.
  Touch Poll();

 private:
  bool pressed_on_board_ = false;
};

}  // namespace puzzle
