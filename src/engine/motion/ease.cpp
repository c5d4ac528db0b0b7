/*
 * Holds the curves behind Eased, which cuts off both ends first, so that the formulas serve only
 * for t between 0 and 1.
 */
#include "engine/motion/ease.h"

#include <cmath>

#include "engine/scene/math.h"

namespace motion {
namespace {

using engine::kPi;

// Dips below 0 before it rises: t = 0.5 gives about -0.088.
float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A drop and three hops, each half as long and a quarter as high as the one before.
float OutBounce(float t) {
  constexpr float kDropsInAll = 2.75f;
  float time = t * kDropsInAll;
  if (time < 1) return time * time;
  time -= 1;
  float half_hop = 0.5f;
  // Takes off whole hops until `time` lies within the current one: t = 0.5 leaves 0.375 of a hop 1
  // long, so the result is about 0.766.
  for (; time > 2 * half_hop && half_hop > 0.2f; half_hop /= 2) time -= 2 * half_hop;
  return 1 - time * (2 * half_hop - time);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInQuad:
      return t * t;
    case Ease::kOutQuad:
      return t * (2 - t);
    case Ease::kInOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::kOutCubic:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::kOutExpo:
      // Still about 0.001 short as t nears 1; the check above supplies the exact end.
      return 1 - std::exp2(-10 * t);
    case Ease::kInBack:
      return InBack(t);
    case Ease::kOutBack:
      return 1 - InBack(1 - t);
    case Ease::kOutBounce:
      return OutBounce(t);
    case Ease::kOutElastic:
      return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3);
  }
  return t;
}

}  // namespace motion
