#pragma once

#include <string>

#include "requests/card_table/table_request.h"

namespace requests {

// Accepts or declines an invitation to a private table. Both outcomes name the table's full
// address as it answered.
class ReplyInviteToPrivateTableTask
    : public TableRequest<Payload<std::string>, Payload<std::string, std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "zarbo:iq:invitereply",
      .id_prefix = "ReplyInviteToPrivateTableTask",
  };

  explicit ReplyInviteToPrivateTableTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus ReplyInvite(const std::string& table_id, bool accept) {
    return Build(records::Jid(table_id), {Child(accept ? "accept" : "deny"), Child("variation"),
                                          Child("variation_private")});
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) return Fail(reply.sender, reply.ErrorOr("Error occured while syncing game"));
    if (reply.query) Succeed(reply.sender);
  }
};

}  // namespace requests
