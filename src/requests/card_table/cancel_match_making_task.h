/*
 * Asks a table to drop the player's search and reports the table's id, taken from the reply and
 * not from the request.
 */
#pragma once

#include <string>

#include "requests/card_table/table_request.h"

namespace requests {

// Stops looking for a table. Both outcomes name the table that answered.
class CancelMatchMakingTask : public TableRequest<Payload<std::string>, Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "pocko:iq:cancelmatchmaking",
      .id_prefix = "CancelMatchMakingTask",
  };

  explicit CancelMatchMakingTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus LeaveTable(const std::string& table_id) {
    // An empty id is refused before an address is made from it.
    if (table_id.empty()) return Refuse(xmpp::XMPP_RETURN_BADARGUMENT);
    return Build(records::Jid(table_id));
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) return Fail(reply.table_id);
    // A result without a query raises neither outcome here.
    if (reply.query) Succeed(reply.table_id);
  }
};

}  // namespace requests
