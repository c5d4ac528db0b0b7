// Runs a slider's belt: the texture of the mesh on its node moves by its own length every second.
#pragma once

#include "engine/scene/node.h"

namespace puzzle {

class SliderUVController : public engine::Component {
 public:
  void SetDirection(float x, float y) {
    xDir = x;
    yDir = y;
  }

 private:
  void OnUpdate() override;
  void OnDisable() override;

  float xDir = 0;
  float yDir = 1;
};

}  // namespace puzzle
