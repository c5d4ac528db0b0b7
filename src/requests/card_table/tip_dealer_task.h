/*
 * Sends a tip to a table and keeps the amount, since the record raised with either outcome takes
 * it from there and not from the reply.
 */
#pragma once

#include <string>

#include "records/card_table/dealer.h"
#include "requests/card_table/table_request.h"

namespace requests {

// Tips a table's dealer. Both outcomes carry the table and the tip that was sent.
class TipDealerTask
    : public TableRequest<Payload<records::GameDealerInfo>, Payload<records::GameDealerInfo>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "game:iq:tipdealer",
      .id_prefix = "TipDealerTask",
  };
  static constexpr const char* kTimedOut = "Task timeout!!";

  explicit TipDealerTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus TipDealer(const std::string& table_id, const std::string& tip_amount) {
    // Checked before the members are written, so that a call after the start can't change the
    // amount that the pending outcome will carry.
    if (GetState() != STATE_INIT) return Refuse();
    tableID_ = table_id;
    tipAmount_ = tip_amount;
    return Build(records::Jid(table_id), {DeclaredChild("tip", tip_amount)});
  }

 private:
  void ReadReply(const TableReply& reply) override {
    // m_error is present but empty on a refusal, and absent on a success.
    if (!reply.result) return Fail(Info(reply.table_id, ""));
    if (reply.query) Succeed(Info(reply.table_id, std::nullopt));
  }
  // With no reply there is no sender to name the table, so the id kept from the request is used.
  void ReadNoReply() override { Fail(Info(tableID_, kTimedOut)); }

  records::GameDealerInfo Info(const std::string& table_id,
                               std::optional<std::string> error) const {
    return {.m_tableId = table_id, .m_tipValue = tipAmount_, .m_error = std::move(error)};
  }

  std::string tableID_;
  std::string tipAmount_;
};

}  // namespace requests
