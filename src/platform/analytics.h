// Where usage events end up.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct AnalyticsEvent {
  std::string name;
  // Keys and values, in the order they were reported.
  std::vector<std::pair<std::string, std::string>> parameters;
  // The event is also meant for the install-attribution service.
  bool for_attribution = false;
};

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;

  // Never blocks and never fails.
  virtual void Record(const AnalyticsEvent& event) = 0;
};

// Nothing leaves the machine: each event is a log line.
std::unique_ptr<AnalyticsSink> MakeDesktopAnalytics();

}  // namespace platform
