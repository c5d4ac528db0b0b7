/*
 * Passes events to the platform's analytics sink, marked as meant for attribution. Every method
 * ends in the TrackEvent that takes Values, the one place that looks up the sink. Without a sink
 * the event is dropped, not kept for later.
 */
#include "state/util/attribution_event_logger.h"

#include "base/service.h"
#include "platform/analytics.h"

namespace state {

void AttributionEventLogger::TrackEvent(const std::string& name, const Values& values) {
  if (auto* sink = base::Find<platform::AnalyticsSink>()) {
    sink->Record({.name = name, .parameters = values, .for_attribution = true});
  }
}

void AttributionEventLogger::TrackEvent(const std::string& name, const std::string& value) {
  TrackEvent(name, Values{{"value", value}});
}

void AttributionEventLogger::AddGuestLoginEvent(const std::string& login_id) {
  TrackEvent("Login_Guest", Values{{"ID", login_id}});
}

void AttributionEventLogger::CreateSuccess(const std::string& name, const std::string& range) {
  // The range travels as "value" here, but as "Created" in CreateFailure.
  TrackEvent(name, range);
}

void AttributionEventLogger::CreateFailure(const std::string& name, const std::string& range,
                                           const std::string& reason) {
  TrackEvent(name, Values{{"Created", range}, {"failReason", reason}});
}

void AttributionEventLogger::AddOrRemoveFav(const std::string& name, const Values& values) {
  TrackEvent(name, values);
}

void AttributionEventLogger::ChallengeResponse(const std::string& name, const Values& values) {
  TrackEvent(name, values);
}

void AttributionEventLogger::Happened(const std::string& name) { TrackEvent(name, "YES"); }

void AttributionEventLogger::Counted(const std::string& name, std::int64_t count) {
  // Numbers travel as decimal text: 12 becomes the parameter "value" with "12".
  TrackEvent(name, std::to_string(count));
}

}  // namespace state
