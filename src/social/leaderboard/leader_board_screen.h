#pragma once

#include <string_view>

#include "social/leaderboard/leader_board_item.h"

namespace records {
struct LeaderboardItemInfo;
}

namespace social {

// Ranks the player among the friends by gems each time it is shown, for LeaderboardManager to list.
class LeaderBoardScreen : public LeaderBoardItemOwner {
 public:
  engine::Handle<engine::Node> waitingAnim;

  void startWaitingAnim() { waitingAnim->SetActive(true); }
  void stopWaitingAnim() { waitingAnim->SetActive(false); }

  // The rest is for registered rows.

  // Expands that row and collapses the one before; a second tap collapses it.
  void onListItemClick(engine::Node& go);
  void OnPropertyChanged(const records::LeaderboardItemInfo& entry, std::string_view property);
  // Both show the rows one after another.
  engine::Routine StartComingItemAnim();
  engine::Routine StartClosingItemAnim();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLeaderBoardSuccess(const records::FriendList& friends) override;

  engine::Routine addElemetsToLeaderBoard(records::FriendList friends);
  engine::Routine ShowItemsInTurn(engine::Seconds pause);
  engine::Routine enableBoxColliderOnEachItem();

  engine::Handle<LeaderBoardItem> lastClicked;
};

// A panel that holds a leaderboard beside a list of friends.
class LeaderBoard : public engine::Component {
 public:
  bool isFriendPanelOpen = true;

  void onLeaderBoardOpen();
  // Brings the friends in, unless they are in, and locks both tab buttons.
  void onFriendBtnClick(ui::Element& frndBtn, ui::Element& learboardBtn);
};

}  // namespace social
