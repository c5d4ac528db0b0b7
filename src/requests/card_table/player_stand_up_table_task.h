#pragma once

#include <string>

#include "requests/card_table/table_request.h"

namespace requests {

// Stands the player up, now or after the hand `set`. Succeeds with the table and `now`.
class PlayerStandUpTableTask
    : public TableRequest<Payload<std::string, bool>, Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "zarbo:iq:standup",
      .id_prefix = "PlayerStandUpTableTask",
  };

  explicit PlayerStandUpTableTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus StandUpFromTable(const std::string& table_id, bool now, int set) {
    if (GetState() != STATE_INIT) return xmpp::XMPP_RETURN_BADSTATE;
    now_ = now;
    return Build(records::Jid(table_id), {Only(!now, DeclaredChild("next", std::to_string(set)))});
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) return Fail(reply.table_id);
    if (reply.query) Succeed(reply.table_id, now_);
  }

  bool now_ = false;
};

}  // namespace requests
