/*
 * Asks where one friend is playing and turns the reply into a PlayerTableInfo. The request carries
 * only a part of the friend's id, so the task keeps the whole id in player_. ReadReply puts it
 * into the outcome, which lets the caller match the answer to the friend.
 */
#pragma once

#include <string>

#include "base/received_text.h"
#include "records/friend.h"
#include "requests/card_table/table_request.h"

namespace requests {

// Asks the game service at which table a friend sits. A refusal names the friend.
class LeaderboardFriendInfoTask
    : public TableRequest<Payload<records::PlayerTableInfo>, Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "game:iq:playertableinfo",
      .id_prefix = "LeaderboardFriendInfoTask",
      .iq_type = "get",
  };

  explicit LeaderboardFriendInfoTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  // Sends the friend's user name alone.
  BuildStatus getLeaderboardFriendInfo(const std::string& jabber_id, const records::Jid& server) {
    // Must come before player_ is set, or a call in another state would rename the friend of a
    // pending request.
    if (GetState() != STATE_INIT) return xmpp::XMPP_RETURN_BADSTATE;
    player_ = jabber_id;
    // For an id of name@server this sends name.
    return Build(server, {Child("player", records::Jid(jabber_id).Node())});
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) return Fail(player_);
    if (!reply.query) return;
    const Reader query = reply.query;
    // Only the presence of join counts, so an empty join element reads as true.
    Succeed({.m_join = bool(query.Child("join")),
             .m_tableId = query.Text("tableid"),
             .m_TableType = query.Text("tabletype"),
             .m_bootValue = query.Text("bootvalue"),
             .m_message = query.Sentence("text", base::kLongestAlert, "A friend's table"),
             .m_player = player_});
  }

  void ReadNoReply() override { Fail("Task timeout!!"); }

  std::string player_;
};

}  // namespace requests
