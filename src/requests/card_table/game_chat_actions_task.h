/*
 * Sends a table the player and the action to take on their chat, then reports what the table says
 * it did. The action in a success is read from the reply, so it need not match the one that was
 * asked for.
 */
#pragma once

#include <string>

#include "records/card_table/players.h"
#include "requests/card_table/table_request.h"

namespace requests {

// Blocks or unblocks another player's chat at a table. A refusal carries only the table.
class GameChatActionsTask : public TableRequest<Payload<records::GameChatActionStruct>,
                                                Payload<records::GameChatActionStruct>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "game:iq:chatactions",
      .id_prefix = "GameChatActionsTask",
  };
  // Both words do double duty: they are the actions a caller passes in, and the names of the
  // children sent and looked for in the reply.
  static constexpr const char* BLOCK = "block";
  static constexpr const char* UNBLOCK = "unblock";

  explicit GameChatActionsTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  // Any other action word, in any other case, sends the player alone.
  BuildStatus PerformAction(const std::string& table_id, const std::string& player_id,
                            const std::string& action) {
    return Build(records::Jid(table_id),
                 {Child("playerid", player_id), Only(action == BLOCK, Child(BLOCK)),
                  Only(action == UNBLOCK, Child(UNBLOCK))});
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) return Fail({.m_tableId = reply.table_id, .m_error = ""});
    if (!reply.query) return;
    records::GameChatActionStruct outcome{.m_tableId = reply.table_id,
                                          .m_playerId = reply.query.FindText("playerid")};
    // With neither child the action keeps the record's default; with both, the later test wins and
    // the outcome is UNBLOCK.
    if (reply.query.Child(BLOCK)) outcome.m_action = BLOCK;
    if (reply.query.Child(UNBLOCK)) outcome.m_action = UNBLOCK;
    Succeed(outcome);
  }
};

}  // namespace requests
