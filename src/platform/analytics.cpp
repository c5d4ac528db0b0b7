/*
 * Writes each usage event as one log line, with its parameters in the order reported: an event
 * "buy" with item = hat reads "Analytics: buy; item = hat".
 */
#include "platform/analytics.h"

#include "base/log.h"

namespace platform {
namespace {

class LoggedAnalytics : public AnalyticsSink {
 public:
  void Record(const AnalyticsEvent& event) override {
    std::string line = event.name;
    for (const auto& [key, value] : event.parameters) line += "; " + key + " = " + value;
    base::LogInfo("{}: {}", event.for_attribution ? "Analytics and attribution" : "Analytics",
                  line);
  }
};

}  // namespace

std::unique_ptr<AnalyticsSink> MakeDesktopAnalytics() {
  return std::make_unique<LoggedAnalytics>();
}

}  // namespace platform
