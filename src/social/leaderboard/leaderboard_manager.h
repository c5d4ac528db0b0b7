// The ranked friends and their rows.
#pragma once

#include "records/friend.h"
#include "social/friend_row.h"

namespace social {

// It sits on the menu's camera, so its list stays between showings of the screen.
class LeaderboardManager : public engine::Component {
 public:
  engine::Handle<ui::RecyclingList> sR;
  engine::Handle<engine::Node> OnEmptyText;
  // In place of OnEmptyText when the ranking could not be had.
  engine::Handle<engine::Node> OnFailedText;
  // For AddNextTen. The row has children named "Index", "UserDp", "Name", "Level" and "Challenge".
  engine::Handle<engine::Node> containerPanel;
  engine::Template leaderboardInfoPanel;

  void SetFriendList(records::FriendList ranked);
  // The ranking was asked for and did not come: rows already shown stay.
  void ShowFailure();
  const records::FriendList& GetFriendList() const { return friendList; }
  // Null for an index outside the list.
  FriendPtr GetFriend(int index) const;
  // Only if a logout has made the list somebody else's.
  void ClearAll();

  // Shows the entries as plain rows, ten more at each call.
  void AddNextTen();
  void ChallengeButtonClicked(int buttonNo);

 private:
  void Show(records::FriendList ranked);

  records::FriendList friendList;
  int currentIndex = 0;
};

class LeaderBoardCallback : public FriendRow {
 public:
  engine::Handle<ui::Label> Index, GemsCount;
  // For the first places, in order.
  std::vector<engine::Handle<engine::Node>> medals;
  render::BoxStyle usual_look, players_look;

  void ScrollCellIndex(int index) override;
};

}  // namespace social
