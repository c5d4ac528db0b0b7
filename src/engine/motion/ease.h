#pragma once

namespace motion {

enum class Ease {
  kLinear,
  kInQuad,
  kOutQuad,
  kInOutSine,
  kOutCubic,
  kOutExpo,
  kInBack,
  kOutBack,
  kOutBounce,
  kOutElastic,
};

// Maps 0..1 of the time to the part of the way covered: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float t);

}  // namespace motion
