#pragma once

#include <string>

#include "requests/card_table/table_request.h"

namespace requests {

// Buys another dealer for a table. Success carries the table and the cost; an error the table,
// the price offered and the server's text.
class GameChangeDealerTask : public TableRequest<Payload<std::string, std::string>,
                                                 Payload<std::string, std::string, std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "game:iq:changedealer",
      .id_prefix = "GameChangeDealerTask",
      .iq_type = "get",
  };
  static constexpr const char* kTimedOut = "Task timeout!!";

  explicit GameChangeDealerTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus ChangeDealer(const std::string& table_id, const std::string& buy_value, int index) {
    if (GetState() != STATE_INIT) return Refuse();
    tableId_ = table_id;
    buyValue_ = buy_value;
    return Build(records::Jid(table_id),
                 {Only(index > 0, DeclaredChild("index", std::to_string(index)))});
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) return Fail(reply.table_id, buyValue_, reply.ErrorOr(""));
    if (reply.query) Succeed(reply.table_id, reply.query.FindText("cost").value_or("0"));
  }
  void ReadNoReply() override { Fail(tableId_, buyValue_, kTimedOut); }

  std::string tableId_;
  std::string buyValue_;
};

}  // namespace requests
