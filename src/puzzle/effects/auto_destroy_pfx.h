// Ends the effect on its node a while after it was shown.
#pragma once

#include "engine/scene/node.h"

namespace puzzle {

class AutoDestroyPFX : public engine::Component {
 public:
  explicit AutoDestroyPFX(engine::Seconds delay = 1s, bool should_destroy = false)
      : DelayTime(delay), ShouldDestroy(should_destroy) {}

  engine::Seconds DelayTime;
  // Otherwise the node is only deactivated, and plays again when it is next shown.
  bool ShouldDestroy;

  void Disable() { node().SetActive(false); }
  void DisableAndEnable() {
    Invoke("Disable", DelayTime, [this] { Disable(); });
  }

 private:
  void OnEnable() override { ShouldDestroy ? node().Destroy(DelayTime) : DisableAndEnable(); }
  // An effect that was cut short must not have its next showing cut short too.
  void OnDisable() override { CancelInvoke(); }
};

}  // namespace puzzle
