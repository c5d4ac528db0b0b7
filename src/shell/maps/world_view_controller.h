// Tells whether a world is locked for the signed-in player. It sits on the menu's camera.
#pragma once

#include "engine/scene/component.h"

namespace shell {

class WorldViewController : public engine::Component {
 public:
  // Says so in a toast when the world before is locked as well.
  bool CheckIfWorldIsLock(int index) const;
  static bool CheckIfWorldIsLockedWithoutPrompt(int index);
};

}  // namespace shell
