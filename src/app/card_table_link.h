// The leaderboard's way to the card table: a friend's table is asked for, joined once the open one
// has been left.
#pragma once

#include "base/service.h"
#include "social/leaderboard/card_table_port.h"

namespace app {

class CardTableLink final : public social::CardTablePort {
 public:
  void getLeaderboardFriendTableInfo(const std::string& friend_jid) override;
  void setToJoinTableId(const records::Jid& table) override;
  void LeaveOpenTable() override;

 private:
  base::Provided<social::CardTablePort> provided_{*this};
};

}  // namespace app
