/*
 * Requests the stored alerts from a server, builds a record from each `alert` entry with the
 * reader that pushed alerts also use, and reports them together as one list.
 */
#pragma once

#include "records/alert.h"
#include "requests/alerts/alert_fields.h"
#include "requests/request_task.h"

namespace requests {

// Fetches the alerts that the server has kept for the player.
class GetAlertsTask : public Request<records::AlertList> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getalerts",
      .id_prefix = "GetAlerts",
      .default_error = kSomethingWentWrong,
  };

  explicit GetAlertsTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetAlerts(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    records::AlertList alerts;
    for (const Reader entry : query.Children("alert")) {
      // This refers to the record already held by the list, so the result type set below reaches
      // whoever receives the list.
      auto& alert = *alerts.emplace_back(ReadAlert(entry));
      alert.ResultType = entry.EnumIgnoreCase("result_type", records::ChallengeResultType::WIN);
    }
    Succeed(alerts);
  }
};

}  // namespace requests
