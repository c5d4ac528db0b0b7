// Times as the server counts them, in local time from the start of year 1, and as players read
// them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace state {

class TimeParser {
 public:
  // Milliseconds.
  static std::int64_t getCurrentTime();
  static std::int64_t getTimeDifference(std::int64_t time);

  // The start of year 1 for what is no number or lies outside the years 1 to 9999.
  static base::LocalTime GetLastTimeFromSeconds(std::int64_t seconds);
  static base::LocalTime GetLastTimeFromSeconds(std::string_view seconds);

  // Seen from now: "65 mins ago", "Tue 3:07 PM", "4 Mar 3:07 PM", "12/26/2024".
  static std::string GetTimeInFormat(const base::LocalTime& time);
};

}  // namespace state
