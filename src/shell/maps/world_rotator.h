// Turns its node slowly about its own vertical axis.
#pragma once

#include "engine/scene/node.h"

namespace shell {

class WorldRotator : public engine::Component {
 private:
  static constexpr float kDegreesPerSecond = 10;

  void OnUpdate() override {
    node().Rotate(engine::Euler(0, kDegreesPerSecond * engine::Time().delta, 0));
  }
};

}  // namespace shell
