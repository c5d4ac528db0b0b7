/*
 * Reads the wall and monotonic time, from a provided Clock when there is one and from the system
 * otherwise, and turns wall times into local fields and text and back. Formatting goes through
 * ToLocal and parsing ends in FromLocal, so both follow the system's time zone. The two day counts
 * share LocalTimeSince, which measures what the local clock shows and not the time elapsed.
 */
#include "base/clock.h"

#include <fmt/core.h>

#include <ctime>

namespace base {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day DateOf(const LocalTime& local) {
  return chrono::year(local.year) / local.month / local.day;
}

// What the local clock shows, counted from the midnight that began `origin`.
Milliseconds LocalTimeSince(chrono::year_month_day origin, WallTime time) {
  const LocalTime local = ToLocal(time);
  // Calendar days are subtracted as 24 hours each, so a day that daylight saving cuts to 23 hours
  // still counts in full.
  return chrono::sys_days(DateOf(local)) - chrono::sys_days(origin) + chrono::hours(local.hour) +
         chrono::minutes(local.minute) + chrono::seconds(local.second) +
         Milliseconds(local.millisecond);
}

// In `pattern` each of "yMdHms" stands for one digit of its field; the rest must match as it is.
std::optional<WallTime> Parse(std::string_view text, std::string_view pattern) {
  // With equal lengths, one index serves both texts below.
  if (text.size() != pattern.size()) return std::nullopt;
  // Digits are shifted in from zero; starting at the default year 1, "2026" would become 12026.
  LocalTime local{.year = 0, .month = 0, .day = 0};
  // In the order of the letters in "yMdHms", since a letter's position there picks its field.
  int* const fields[] = {&local.year, &local.month,  &local.day,
                         &local.hour, &local.minute, &local.second};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto field = std::string_view("yMdHms").find(pattern[i]);
    if (field == std::string_view::npos) {
      if (text[i] != pattern[i]) return std::nullopt;
    } else if (text[i] >= '0' && text[i] <= '9') {
      *fields[field] = *fields[field] * 10 + (text[i] - '0');
    } else {
      return std::nullopt;
    }
  }
  // Refused here because mktime would carry 31 April over into 1 May instead of failing.
  if (!DateOf(local).ok() || local.hour > 23 || local.minute > 59 || local.second > 59) {
    return std::nullopt;
  }
  return FromLocal(local);
}

}  // namespace

WallTime Now() {
  if (const auto* clock = Find<Clock>()) return clock->Now();
  return chrono::floor<Milliseconds>(chrono::system_clock::now());
}

Milliseconds Monotonic() {
  if (const auto* clock = Find<Clock>()) return clock->Monotonic();
  return chrono::floor<Milliseconds>(chrono::steady_clock::now().time_since_epoch());
}

Signal<>& ClockJumped() {
  static Signal<> jumped;
  return jumped;
}

void ManualClock::Advance(Milliseconds time) {
  wall_ = wall_.load() + time;
  monotonic_ = monotonic_.load() + time;
  // Raised after both clocks have moved, so that a listener that looks again reads the new times.
  ClockJumped().Raise();
}

LocalTime ToLocal(WallTime time) {
  // Rounds down before 1970 too: -1 ms becomes second -1 and 999 ms, so the millisecond is never
  // negative.
  const auto whole = chrono::floor<chrono::seconds>(time);
  const std::time_t seconds = whole.time_since_epoch().count();
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return {fields.tm_year + 1900,
          fields.tm_mon + 1,
          fields.tm_mday,
          fields.tm_hour,
          fields.tm_min,
          fields.tm_sec,
          static_cast<int>((time - whole).count())};
}

WallTime FromLocal(const LocalTime& local) {
  std::tm fields{};
  fields.tm_year = local.year - 1900;
  fields.tm_mon = local.month - 1;
  fields.tm_mday = local.day;
  fields.tm_hour = local.hour;
  fields.tm_min = local.minute;
  fields.tm_sec = local.second;
  // Lets mktime work out whether daylight saving applies on that date; 0 would put summer times
  // off by the shift.
  fields.tm_isdst = -1;
  return WallTime(chrono::seconds(std::mktime(&fields)) + Milliseconds(local.millisecond));
}

Milliseconds SinceYearOne(WallTime time) { return LocalTimeSince(chrono::year(1) / 1 / 1, time); }

double ToAutomationDate(WallTime time) {
  using Days = chrono::duration<double, chrono::days::period>;
  // 1 January 1900 at 06:00 is 2 days and 6 hours after the origin, and gives 2.25.
  return Days(LocalTimeSince(chrono::year(1899) / 12 / 30, time)).count();
}

std::string FormatDateTime(WallTime time) {
  const LocalTime t = ToLocal(time);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour,
                     t.minute, t.second);
}

std::optional<WallTime> ParseDateTime(std::string_view text) {
  return Parse(text, "yyyy-MM-dd HH:mm:ss");
}

std::string FormatStamp(WallTime time) {
  const LocalTime t = ToLocal(time);
  return fmt::format("{:04}{:02}{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                     t.second);
}

std::optional<WallTime> ParseStamp(std::string_view text) {
  return Parse(text, "yyyyMMddTHH:mm:ss");
}

std::string FormatShortDate(WallTime time) {
  const LocalTime t = ToLocal(time);
  return fmt::format("{}/{}/{:04}", t.month, t.day, t.year);
}

std::string FormatShortTime(WallTime time) {
  const LocalTime t = ToLocal(time);
  // Hours 0 and 12 both show as 12, and 15 as 3: (15 + 11) % 12 + 1.
  return fmt::format("{}:{:02} {}", (t.hour + 11) % 12 + 1, t.minute, t.hour < 12 ? "AM" : "PM");
}

}  // namespace base
