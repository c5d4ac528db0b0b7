/*
 * Converts between the server's counts from the start of year 1 and local calendar time, and words
 * a time by its distance from now. The current time and differences are in milliseconds, while
 * GetLastTimeFromSeconds takes seconds.
 */
#include "state/util/time_parser.h"

#include <fmt/core.h>

#include "base/numbers.h"

namespace state {
namespace {

using namespace std::chrono;

constexpr local_days kFirstDay{year(1) / January / 1};
// The first day that is out of range, hence the >= below.
constexpr local_days kPastLastDay{year(10000) / January / 1};
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

local_days DayOf(const base::LocalTime& time) {
  return local_days(year(time.year) / time.month / time.day);
}

// A unit is used from two of it on, so that the plural is always right.
std::string Ago(milliseconds elapsed) {
  // 119 minutes still read "119 mins ago"; 120 become "2 hours ago".
  if (elapsed >= 2h) return fmt::format("{} hours ago", elapsed / 1h);
  if (elapsed >= 2min) return fmt::format("{} mins ago", elapsed / 1min);
  // A time slightly ahead of the clock reads "0 sec ago".
  return fmt::format("{} sec ago", std::max(elapsed, 0ms) / 1s);
}

}  // namespace

std::int64_t TimeParser::getCurrentTime() { return base::SinceYearOne(base::Now()).count(); }

std::int64_t TimeParser::getTimeDifference(std::int64_t time) {
  // Positive for a time still to come. Floating point keeps extreme values from overflowing before
  // Saturate limits them.
  return base::Saturate<std::int64_t>(static_cast<long double>(time) - getCurrentTime());
}

base::LocalTime TimeParser::GetLastTimeFromSeconds(std::int64_t count) {
  const seconds since(count);
  if (since < 0s || since >= kPastLastDay - kFirstDay) return {};
  // 90061 seconds are one day and 3661 seconds: 2 January of year 1, 01:01:01.
  const year_month_day date(kFirstDay + floor<days>(since));
  const hh_mm_ss time(since % days(1));
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(time.hours().count()),
          .minute = static_cast<int>(time.minutes().count()),
          .second = static_cast<int>(time.seconds().count())};
}

base::LocalTime TimeParser::GetLastTimeFromSeconds(std::string_view count) {
  return GetLastTimeFromSeconds(base::ParseInt64(count).value_or(0));
}

std::string TimeParser::GetTimeInFormat(const base::LocalTime& time) {
  const base::WallTime now = base::Now();
  const base::LocalTime today = base::ToLocal(now);
  const base::WallTime then = base::FromLocal(time);
  if (time.year != today.year) return base::FormatShortDate(then);

  // Calendar days, not spans of 24 hours: 23:50 seen at 00:10 is one day old and gets its weekday.
  const days age = DayOf(today) - DayOf(time);
  if (age == days(0)) return Ago(now - then);
  const std::string clock_time = base::FormatShortTime(then);
  if (age < weeks(1)) {
    return fmt::format("{} {}", kWeekdays[weekday(DayOf(time)).c_encoding()], clock_time);
  }
  return fmt::format("{} {} {}", time.day, kMonths[time.month - 1], clock_time);
}

}  // namespace state
