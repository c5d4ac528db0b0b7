/*
 * Asks a table to let the player go, with a query without children sent to the table's own
 * address. Both outcomes take the table id from the reply, so the task keeps no state of its own.
 */
#pragma once

#include <string>

#include "requests/card_table/table_request.h"

namespace requests {

// Leaves a table. Both outcomes name the table that answered.
class PlayerLeaveTableTask : public TableRequest<Payload<std::string>, Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "zarbo:iq:leavetable",
      .id_prefix = "PlayerLeaveTableTask",
  };

  explicit PlayerLeaveTableTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus LeaveTable(const std::string& table_id) { return Build(records::Jid(table_id)); }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) return Fail(reply.table_id);
    if (reply.query) Succeed(reply.table_id);
  }
};

}  // namespace requests
