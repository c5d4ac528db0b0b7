/*
 * Asks a table about one of its players and remembers both, because neither a refusal nor silence
 * repeats them to the caller. The reply is read in the source file, where success also takes the
 * player from here.
 */
#pragma once

#include <string>

#include "records/card_table/players.h"
#include "requests/card_table/table_request.h"

namespace requests {

// Fetches the profile of a player seated at a table. A failure names only whom it asked about.
class GetPlayerInfoTask : public TableRequest<Payload<records::GetPlayerInfoTaskData>,
                                              Payload<records::GetPlayerInfoTaskData>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "tazu:iq:playerinfo",
      .id_prefix = "GetPlayerInfoTask",
  };
  static constexpr std::string_view BLOCKED = "blocked";
  static constexpr std::string_view UNBLOCKED = "unblocked";

  explicit GetPlayerInfoTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus GetPlayerInfo(const records::Jid& table, const std::string& player) {
    // Checked before the members change, so a second call cannot mislabel the reply to the first.
    if (GetState() != STATE_INIT) return xmpp::XMPP_RETURN_BADSTATE;
    table_id_ = table;
    player_ = player;
    return Build(table, {Child("player", player)});
  }

 private:
  void ReadReply(const TableReply& reply) override;
  void ReadNoReply() override { Fail(Asked()); }

  // Shared by both failures; the other profile values keep their defaults.
  records::GetPlayerInfoTaskData Asked() const { return {.tableId = table_id_, .player = player_}; }

  records::Jid table_id_;
  std::string player_;
};

}  // namespace requests
