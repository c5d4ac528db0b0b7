/*
 * Requests the waiting invitations and turns each `invitation` entry into a shared record. The
 * optional parts of an entry are set one by one, so whatever the server leaves out keeps the
 * record's default. Refusal fails with a message, silence with empty text.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/unicode.h"
#include "records/card_table/players.h"
#include "requests/card_table/table_request.h"

namespace requests {

// Fetches the invitations to private tables that wait for the player's answer.
class GetInvitationListTask
    : public TableRequest<Payload<std::vector<std::shared_ptr<records::GameInvitationData>>>,
                          Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "zarbo:iq:invitations",
      .id_prefix = "GetInvitationListTask",
      .iq_type = "get",
  };

  explicit GetInvitationListTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus GetInvitationList(const records::Jid& server) { return Build(server); }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) {
      return Fail(reply.ErrorOr("Error occured while retrieving invitation list"));
    }
    std::vector<std::shared_ptr<records::GameInvitationData>> invitations;
    for (const Reader entry : reply.query.Children("invitation")) {
      // Each record starts from the address that sent the whole reply; the person who invites is a
      // separate value, set below from the entry.
      auto& invitation = *invitations.emplace_back(
          std::make_shared<records::GameInvitationData>(records::Jid(reply.sender)));
      if (const auto table = entry.FindText("tableid")) invitation.SetTableId(records::Jid(*table));
      if (const auto sender = entry.FindText("sender")) invitation.SetSender(records::Jid(*sender));
      if (const auto name = entry.FindText("name")) {
        // The name comes from another user, so it passes through ReceivedName before it is stored.
        invitation.SetSenderName(base::ReceivedName(*name));
      }
      // Testing for the child first keeps a missing time apart from a time sent as 0; the boot
      // value is treated the same way.
      if (entry.Child("time")) invitation.SetTime(entry.Int64("time"));
      if (entry.Child("bootvalue")) invitation.SetBootValue(entry.Int64("bootvalue"));
    }
    // A list without entries is a success too.
    Succeed(invitations);
  }

  void ReadNoReply() override { Fail(""); }
};

}  // namespace requests
