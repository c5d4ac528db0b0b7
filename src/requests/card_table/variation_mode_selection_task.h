/*
 * Sends a chosen variation to a table, along with a platform and a version, and reports the
 * answering table or an error text.
 */
#pragma once

#include <string>

#include "requests/card_table/table_request.h"

namespace requests {

// Chooses a table's variation. Succeeds with the table that answers.
class VariationModeSelectionTask : public TableRequest<Payload<std::string>, Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "zarbo:iq:selectedvariation",
      .id_prefix = "VariationModeSelectionTask",
  };

  explicit VariationModeSelectionTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus requestSelectedVariation(const std::string& table_id, const std::string& variation,
                                       const std::string& platform, const std::string& version) {
    return Build(records::Jid(table_id), {Child("selectedvariation", variation),
                                          Child("platform", platform), Child("version", version)});
  }

 private:
  void ReadReply(const TableReply& reply) override {
    // The reply's type alone decides, so a result without a query succeeds too.
    if (reply.result) return Succeed(reply.table_id);
    // A refusal without its own `error` is still reported, with an empty text.
    Fail(reply.ErrorOr(""));
  }

  // Raised as well when the connection ends before a reply.
  void ReadNoReply() override { Fail("VariationModeSelection task timeout"); }
};

}  // namespace requests
