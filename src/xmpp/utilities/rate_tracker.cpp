#include "xmpp/utilities/rate_tracker.h"

#include "xmpp/base/time.h"

namespace xmpp {

std::uint32_t RateTracker::units_second() {
  constexpr std::int32_t kSecond = 1000;
  const std::uint32_t now = Time::CurrentTime();
  if (last_units_second_time_ == kNoStep) {
    last_units_second_time_ = now;
    last_units_second_calc_ = total_units_;
    return units_second_;
  }
  const std::int32_t elapsed = Time::TimeDiff(now, last_units_second_time_);
  if (elapsed < kSecond) return units_second_;
  const auto part = static_cast<std::uint32_t>(elapsed % kSecond);
  const std::uint32_t units = total_units_ - last_units_second_calc_;
  // In 64 bits: a few million units over a few seconds would overflow 32.
  const auto carried =
      static_cast<std::uint32_t>(std::uint64_t{units} * part / static_cast<std::uint32_t>(elapsed));
  units_second_ = (units - carried) / static_cast<std::uint32_t>(elapsed / kSecond);
  last_units_second_time_ = now - part;
  last_units_second_calc_ = total_units_ - carried;
  if (last_units_second_time_ == kNoStep) {
    last_units_second_time_ = now;
    last_units_second_calc_ = total_units_;
  }
  return units_second_;
}

}  // namespace xmpp
