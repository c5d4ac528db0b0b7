#pragma once

#include <string>

namespace records {
class Jid;
}

namespace social {

// What a leaderboard row needs of the card table. Reach it with base::Find<CardTablePort>(); there
// is none while the game has no card table.
class CardTablePort {
 public:
  virtual ~CardTablePort() = default;

  // Asks the server at which table that friend sits.
  virtual void getLeaderboardFriendTableInfo(const std::string& friend_jid) = 0;
  // It is joined once the open table has been left.
  virtual void setToJoinTableId(const records::Jid& table) = 0;
  // Nothing when none is open.
  virtual void LeaveOpenTable() = 0;
};

}  // namespace social
