/*
 * Builds a seated player's profile from the table's reply. The table comes from the reply, the
 * player from the request, and the remaining values from the query; a refusal returns the
 * request's own table and player.
 */
#include "requests/card_table/get_player_info_task.h"
#include "base/received_text.h"

namespace requests {

void GetPlayerInfoTask::ReadReply(const TableReply& reply) {
  if (!reply.result) return Fail(Asked());
  if (!reply.query) return;
  const Reader query = reply.query;
  records::GetPlayerInfoTaskData profile{
      .tableId = records::Jid(reply.table_id),
      .player = player_,
      .money = query.FindShown("money", base::kLongestFigure, "A player's figure"),
      .wins = query.FindShown("wins", base::kLongestFigure, "A player's figure"),
      .totalGames = query.FindShown("totalgames", base::kLongestFigure, "A player's figure"),
      .moneydiff = query.FindShown("moneydiff", base::kLongestFigure, "A player's figure"),
      .chatBlockStatus = "",
  };
  // Neither child leaves the status as empty text. If both are present, the second test overwrites
  // the first and the status is "unblocked".
  if (query.Child("blocked")) profile.chatBlockStatus = std::string(BLOCKED);
  if (query.Child("unblocked")) profile.chatBlockStatus = std::string(UNBLOCKED);
  for (const Reader entry : query.Children("achievement")) {
    // The list is made at the first entry, so a player without achievements has it unset and not
    // empty.
    if (!profile.achievements) profile.achievements.emplace();
    profile.achievements->push_back(
        {.aName = entry.FindShown("name", base::kLongestLabel, "An achievement's name"),
         .aUrl = entry.FindText("imageurl"),
         .aDescription =
             entry.FindShown("description", base::kLongestAlert, "An achievement's description")});
  }
  Succeed(profile);
}

}  // namespace requests
