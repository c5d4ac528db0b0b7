// The leaderboard's second tab: social-network friends who do not play the game yet.
#pragma once

#include "social/friend_row.h"

namespace social {

class InviteListManager : public engine::Component {
 public:
  engine::Handle<ui::RecyclingList> lSR;
  engine::Handle<engine::Node> OnEmptyText;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class InviteCallback : public FriendRow {
 public:
  engine::Handle<ui::Label> Index;

  void ScrollCellIndex(int index) override;
  void AddInviteListener();
};

}  // namespace social
