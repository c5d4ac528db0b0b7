#include "shell/widgets/count_down_timer.h"

#include <algorithm>

#include "base/numbers.h"

namespace shell {
namespace {

// The time comes from the server, and must not carry the end out of the calendar.
constexpr double kLongest = base::Milliseconds(std::chrono::years(1000)).count();

}  // namespace

CountDownTimer::CountDownTimer(double timeRemaining, std::string name)
    : timeRemaining(timeRemaining),
      name(std::move(name)),
      endDateTime(base::Now() + base::Milliseconds(base::Saturate<std::int64_t>(
                                    std::clamp(timeRemaining, -kLongest, kLongest)))) {}

}  // namespace shell
