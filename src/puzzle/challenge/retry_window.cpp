/*
 * Keeps the start of a 24-hour window, the retry price and the retry count in the preferences, so
 * that they outlast the process. A routine checks the remaining time each frame, and when it runs
 * out deletes the start and the retry numbers together. The panel reads the price and the count
 * again each time it sets its texts.
 */
#include "puzzle/challenge/retry_window.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/ui/button.h"
#include "platform/preferences.h"
#include "puzzle/challenge/retry_and_afh_controller.h"

namespace puzzle {
namespace {

constexpr std::string_view kStartKey = "ChallengeStartTime";
constexpr std::string_view kPriceKey = "GemsCountForRetry";
constexpr std::string_view kCountKey = "RetryCount";
constexpr std::string_view kLimitKey = "MaxRetryCount";
constexpr int kFirstPrice = 1;
constexpr int kUsualLimit = 10;

platform::Preferences& Preferences() { return base::Use<platform::Preferences>(); }

std::optional<base::WallTime> StoredStart() {
  return base::ParseDateTime(Preferences().GetString(kStartKey));
}

int Price() { return Preferences().GetInt(kPriceKey, kFirstPrice); }
int RetriesUsed() { return Preferences().GetInt(kCountKey); }

// A negative time is shown as zero; 3,725,000 ms reads 01:02:05.
std::string ClockText(base::Milliseconds time) {
  const std::chrono::hh_mm_ss clock(std::max(time, 0ms) % std::chrono::days(1));
  return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

}  // namespace

void ChallengeTimer::StartTimer(base::WallTime start) {
  if (!StoredStart()) {
    Preferences().SetString(kStartKey, base::FormatDateTime(start));
    Preferences().Save();
  }
  // Read back, so that an earlier start wins over the argument, which serves only if the stored
  // text does not parse.
  StartTime = StoredStart().value_or(start);
  if (!isTimerRunning()) Restart(counting_, EnableTimer());
}

void ChallengeTimer::ClearSavedTime() {
  counting_.Stop();
  Preferences().DeleteKey(kStartKey);
  RetryManager::Reset();
}

void ChallengeTimer::OnStart() {
  if (const auto start = StoredStart()) StartTimer(*start);
}

// A stored start more than a day old gives a negative remainder, so the routine goes straight to
// clearing it.
engine::Routine ChallengeTimer::EnableTimer() {
  while (RemainingTimeSpan() > 0ms) co_await engine::NextFrame();
  ClearSavedTime();
}

void RetryManager::OnRetry() {
  // From the defaults, three retries leave a price of 8 and a count of 3. Both stop at the
  // integer's limit instead of overflowing.
  Preferences().SetInt(kPriceKey, base::SaturatingAdd(Price(), Price()));
  Preferences().SetInt(kCountKey, base::SaturatingAdd(RetriesUsed(), 1));
  Preferences().Save();
  node().FindAbove<RetryAndAFHController>()->OnRetry();
}

void RetryManager::Reset() {
  for (const auto key : {kPriceKey, kCountKey, kLimitKey}) Preferences().DeleteKey(key);
}

void RetryManager::OnCreate() {
  maxRetryCount = Preferences().GetInt(kLimitKey, kUsualLimit);
  Preferences().SetInt(kLimitKey, maxRetryCount);
}

void RetryManager::Show() {
  const ChallengeTimer& timer = ChallengeTimer::Instance();
  RemainigTimeText->SetText(timer.isTimerRunning() ? ClockText(timer.RemainingTimeSpan()) : "");
  RetryCountText->SetText(fmt::format("Retry - {}/{}", RetriesUsed(), maxRetryCount));
  RetryButton->SetText(std::to_string(Price()));
}

}  // namespace puzzle
