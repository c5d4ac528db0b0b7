#pragma once

#include <string>

#include "base/clock.h"

namespace shell {

// The end of something that has `timeRemaining` milliseconds left now, such as a challenge.
struct CountDownTimer {
  CountDownTimer(double timeRemaining, std::string name);

  double timeRemaining;
  std::string name;
  base::WallTime endDateTime;
};

}  // namespace shell
