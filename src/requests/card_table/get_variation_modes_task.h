/*
 * Sends the caller's version to the server and turns the variation entries of the reply into
 * records, in the order they arrive. ReadReply passes the finished list to Succeed, while a
 * refusal or a timeout goes to Fail with a message.
 */
#pragma once

#include <string>
#include <vector>

#include "base/received_text.h"
#include "records/card_table/lobby.h"
#include "requests/card_table/table_request.h"

namespace requests {

// Fetches the game variations that the server offers.
class GetVariationModesTask
    : public TableRequest<Payload<std::vector<records::Variation>>, Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "zarbo:iq:variationname",
      .id_prefix = "GetVariationModesTask",
  };

  explicit GetVariationModesTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus getVariationList(const records::Jid& server, const std::string& version) {
    return Build(server, {DeclaredChild("version", version)});
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) return Fail(reply.ErrorOr(""));
    if (!reply.query) return;
    std::vector<records::Variation> variations;
    // An entry is kept even when a child is missing, and a query without variation entries
    // succeeds with an empty list.
    for (const Reader entry : reply.query.Children("variation")) {
      // The rules are read with a length limit and a label, the name with neither.
      variations.push_back({.m_variationDescription = entry.FindShown(
                                "document", base::kLongestMessage, "A mode's rules"),
                            .m_variationName = entry.FindText("name")});
    }
    Succeed(variations);
  }

  void ReadNoReply() override { Fail("GetVariationModes task timeout"); }
};

}  // namespace requests
