#pragma once

#include <string>

#include "requests/card_table/table_request.h"

namespace requests {

// Sits the player at a table of a variation. A failure tells whether the player must buy chips.
class JoinVariationTableTask : public TableRequest<Payload<>, Payload<std::string, bool>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "zarbo:iq:joinvariation",
      .id_prefix = "JoinVariationTableTask",
  };

  explicit JoinVariationTableTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus joinVariationTable(const records::Jid& server, const std::string& platform,
                                 const std::string& version) {
    return Build(server, {Child("version", version), Child("platform", platform)});
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (reply.result) return Succeed();
    Fail(reply.ErrorOr(""), bool(reply.query.Child("buy_chips")));
  }

  void ReadNoReply() override { Fail("JoinVariationTable task timeout", false); }
};

}  // namespace requests
