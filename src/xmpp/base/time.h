// A 32-bit millisecond tick count, and arithmetic that survives its wrap every 49.7 days. Queues
// and tasks keep their own deadlines in 64 bits.
#pragma once

#include <cstdint>

#include "base/clock.h"

namespace xmpp::Time {

inline std::uint32_t CurrentTime() { return static_cast<std::uint32_t>(base::Monotonic().count()); }

constexpr std::int32_t TimeDiff(std::uint32_t later, std::uint32_t earlier) {
  return static_cast<std::int32_t>(later - earlier);
}

inline std::int32_t TimeSince(std::uint32_t earlier) { return TimeDiff(CurrentTime(), earlier); }

constexpr bool TimeIsBetween(std::uint32_t later, std::uint32_t middle, std::uint32_t earlier) {
  return middle - earlier <= later - earlier;
}

}  // namespace xmpp::Time
