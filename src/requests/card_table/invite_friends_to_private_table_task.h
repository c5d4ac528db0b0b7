/*
 * Sends one request to the table's own address, with a child for each invited friend. The task
 * keeps the table id and the friends so that the outcome can name them. Success therefore reports
 * the list that was asked, not a list confirmed by the reply.
 */
#pragma once

#include <string>
#include <vector>

#include "records/jid.h"
#include "requests/card_table/table_request.h"

namespace requests {

// Invites friends to the player's private table. Both outcomes name the table asked.
class InviteFriendsToPrivateTableTask
    : public TableRequest<Payload<std::string, std::vector<records::Jid>>,
                          Payload<std::string, std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "zarbo:iq:invitefriend",
      .id_prefix = "InviteFriendsToPrivateTableTask",
  };

  explicit InviteFriendsToPrivateTableTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus InviteFriend(const std::string& table_id, const std::vector<records::Jid>& friends) {
    // Checked before the fields are written, so a repeated call can't replace the table and
    // friends of a request under way.
    if (GetState() != STATE_INIT) return xmpp::XMPP_RETURN_BADSTATE;
    friends_ = friends;
    table_id_ = table_id;
    Fields children;
    for (const records::Jid& invited : friends) {
      // The resource is cut off, so name@server/phone goes out as name@server.
      children.push_back(Child("friend", invited.BareJid().Str()));
    }
    return Build(records::Jid(table_id), children);
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) return Fail(table_id_, reply.ErrorOr("Error occured while syncing game"));
    if (reply.query) Succeed(table_id_, friends_);
  }

  void ReadNoReply() override { Fail(table_id_, ""); }

  std::string table_id_;
  std::vector<records::Jid> friends_;
};

}  // namespace requests
