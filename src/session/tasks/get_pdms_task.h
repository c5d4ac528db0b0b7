/*
 * Sends a request with no fields and collects the text of the reply's "pdm" children, in their
 * order, into one list. A refusal is reported with the fixed default text, not the server's.
 */
#pragma once

#include <string>
#include <vector>

#include "base/received_text.h"
#include "requests/request_task.h"

namespace session {

// Fetches the predefined chat messages.
class GetPdmsTask : public requests::Request<std::vector<std::string>> {
 public:
  static constexpr requests::RequestKind kKind{
      .ns = "game:iq:pdm",
      .id_prefix = "GetPdmsTask",
      .default_error = "Error in retrieving Pdms..!!",
      .timeout_text = "GetPdmsTask Task timeout.",
      .iq_type = "get",
      .reports_server_text = false,
  };

  explicit GetPdmsTask(xmpp::Task& parent) : Request(parent, kKind) {}

  requests::BuildStatus GetPdms(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(requests::Reader query) override {
    // Without a query there is no success; a query holding no phrases succeeds with an empty list.
    if (!query) return;
    std::vector<std::string> messages;
    for (const requests::Reader pdm : query.Children("pdm"))
      messages.push_back(base::ReceivedText(pdm.Text(), base::kLongestChatLine, "A chat phrase"));
    Succeed(messages);
  }
};

}  // namespace session
