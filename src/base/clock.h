// The wall clock and the monotonic clock, which a test may replace. Safe from any thread.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "base/service.h"
#include "base/signal.h"

namespace base {

using Milliseconds = std::chrono::milliseconds;
// An absolute time: differences know no daylight saving. Its range covers the years 1 to 9999.
using WallTime = std::chrono::sys_time<Milliseconds>;

// Provide one to replace the system's clocks.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual WallTime Now() const = 0;
  virtual Milliseconds Monotonic() const = 0;
};

WallTime Now();
// Time since some fixed moment; it never goes back.
Milliseconds Monotonic();

// Raised when a replaced monotonic clock has jumped, so that sleeping threads can look again.
Signal<>& ClockJumped();

// Replaces both clocks while it lives; they move only when told to.
class ManualClock : public Clock {
 public:
  explicit ManualClock(WallTime start = base::Now()) : wall_(start) {}

  WallTime Now() const override { return wall_; }
  Milliseconds Monotonic() const override { return monotonic_; }

  void Advance(Milliseconds time);
  void SetNow(WallTime time) { wall_ = time; }

 private:
  std::atomic<WallTime> wall_;
  std::atomic<Milliseconds> monotonic_ = base::Monotonic();
  Provided<Clock> provided_{*this};
};

// A moment as the local calendar and clock show it.
struct LocalTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  auto operator<=>(const LocalTime&) const = default;
};

LocalTime ToLocal(WallTime time);
WallTime FromLocal(const LocalTime& local);

// Local time in milliseconds, counted from the start of year 1.
Milliseconds SinceYearOne(WallTime time);
// Local time in days, counted from 30 December 1899.
double ToAutomationDate(WallTime time);

// Local time as "yyyy-MM-dd HH:mm:ss", and back.
std::string FormatDateTime(WallTime time);
std::optional<WallTime> ParseDateTime(std::string_view text);
// Local time as "yyyyMMddTHH:mm:ss", and back.
std::string FormatStamp(WallTime time);
std::optional<WallTime> ParseStamp(std::string_view text);
// "12/26/2026" and "3:07 PM".
std::string FormatShortDate(WallTime time);
std::string FormatShortTime(WallTime time);

}  // namespace base
