// The counters behind asking for a rating. The game itself never asks.
#pragma once

#include <cstdint>

#include "base/numbers.h"
#include "state/app_data.h"
#include "state/app_settings.h"

namespace state {

class AppRater {
 public:
  // Whether a rating would be due.
  static bool onAppLaunched() {
    return !AppSettings::DoNotShowAgainRateAndReview.Get() &&
           shouldRateApp(AppSettings::GameCount.Get());
  }
  static bool shouldRateApp(std::int64_t games) { return games >= AppData::GAMES_UNTIL_PROMPT; }

  static void IncrementGameCount() {
    AppSettings::GameCount.Set(base::SaturatingAdd(AppSettings::GameCount.Get(), 1));
  }
  static void rateOurApp() { AppSettings::DoNotShowAgainRateAndReview.Set(true); }
};

}  // namespace state
