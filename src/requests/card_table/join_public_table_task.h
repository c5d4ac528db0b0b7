/*
 * Asks the server to seat the player at a public table and reports the table that answered. The id
 * comes from the reply and not from the request, because the caller may not have named a table.
 */
#pragma once

#include <string>

#include "requests/card_table/table_request.h"

namespace requests {

// Sits the player at a public table, the one named or any. Succeeds with the table that answers.
class JoinPublicTableTask : public TableRequest<Payload<std::string>, Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "zarbo:iq:jointable",
      .id_prefix = "JoinPublicTableTask",
  };

  explicit JoinPublicTableTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus JoinPublicTable(const records::Jid& server, const std::string& table_id,
                              const std::string& platform) {
    if (!server.IsValid()) return Refuse(xmpp::XMPP_RETURN_BADSTATE);
    // With an empty table_id the tableid child is left out, and the choice of table is left to the
    // server.
    return Build(server, {Only(!table_id.empty(), DeclaredChild("tableid", table_id)),
                          Child("platform", platform), Child("variation")});
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) return Fail(reply.ErrorOr(""));
    if (reply.query) Succeed(reply.table_id);
  }

  void ReadNoReply() override { Fail(""); }
};

}  // namespace requests
