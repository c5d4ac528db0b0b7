// Marks a place while a scene is being laid out. The running game never draws it.
#pragma once

#include "engine/scene/node.h"

namespace puzzle {

class CubeGizmos : public engine::Component {
 public:
  // 0 is a cyan wire cube, 1 a magenta wire sphere, 2 a red sphere and 3 a yellow one. Any other
  // number is no marker.
  int whichGizmos = 0;

  // Shows the marker at its node, in place of the one shown before.
  void DrawGizmos();

 private:
  engine::Handle<engine::Node> marker_;
};

}  // namespace puzzle
