/*
 * Turns each push into a shared alert record, using the same reader as the fetched list, and
 * raises it to the subscribers.
 */
#pragma once

#include <memory>

#include "records/alert.h"
#include "requests/alerts/alert_fields.h"
#include "requests/listener_task.h"

namespace requests {

// Hears of a new alert.
class AlertListenerTask : public Listener<std::shared_ptr<records::Alert>> {
 public:
  explicit AlertListenerTask(xmpp::Task& parent)
      : Listener(parent, {.ns = "tazu:iq:receivedalert"}) {}

 private:
  void ReadPush(Reader query) override {
    const auto alert = ReadAlert(query);
    // ReadAlert falls back to General, so a push that names no type has to be set to a challenge
    // result afterwards.
    if (!query.Child("alert_type")) alert->Type = records::AlertType::ChallengeResult;
    OnReceived.Raise(alert);
  }
};

}  // namespace requests
