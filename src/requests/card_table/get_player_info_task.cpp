#include "requests/card_table/get_player_info_task.h"

namespace requests {

void GetPlayerInfoTask::ReadReply(const TableReply& reply) {
  if (!reply.result) return Fail(Asked());
  if (!reply.query) return;
  const Reader query = reply.query;
  records::GetPlayerInfoTaskData profile{
      .tableId = records::Jid(reply.table_id),
      .player = player_,
      .money = query.FindText("money"),
      .wins = query.FindText("wins"),
      .totalGames = query.FindText("totalgames"),
      .moneydiff = query.FindText("moneydiff"),
      .chatBlockStatus = "",
  };
  if (query.Child("blocked")) profile.chatBlockStatus = std::string(BLOCKED);
  if (query.Child("unblocked")) profile.chatBlockStatus = std::string(UNBLOCKED);
  for (const Reader entry : query.Children("achievement")) {
    if (!profile.achievements) profile.achievements.emplace();
    profile.achievements->push_back({.aName = entry.FindText("name"),
                                     .aUrl = entry.FindText("imageurl"),
                                     .aDescription = entry.FindText("description")});
  }
  Succeed(profile);
}

}  // namespace requests
