// The invite picker: a searchable list of friends, a strip of those picked, and two ways to share
// the game's link.
#pragma once

#include <string>

#include "social/friend_row.h"
#include "social/leaderboard/leader_board_item.h"

namespace shell {
class StripPager;
}
namespace ui {
class Button;
}

namespace social {

// It sits on the common canvas's node.
class InviteManager : public engine::Component {
 public:
  static InviteManager& OfCanvas();

  engine::Handle<ui::RecyclingList> lVSR;
  engine::Handle<engine::Node> OnEmptyText;
  // Takes the rows of AddNextTenFriendsForInvite, which are made as the list's are.
  engine::Handle<engine::Node> InviteFriendsPanel;

  engine::Handle<shell::StripPager> InvitedFriendSR;
  engine::Handle<engine::Node> InvitedFriendPanel;  // The strip's content.
  engine::Template strip_item;                      // With a FriendPicture and a "RemoveButton".

  // A search that is under way goes on in the new list.
  void SetInviteFriendList(records::FriendList friends);
  void OnSearch(const std::string& text);
  // Null for an index outside what the search leaves of the list.
  FriendPtr GetInviteFriend(int index) const;
  // Four at a time, despite its name.
  void AddNextTenFriendsForInvite();

  bool IsPicked(const records::Friend& person) const;
  // Picks the friend, or takes the pick back.
  void InviteFriend(FriendPtr person);
  void AddFriend(FriendPtr person);
  void RemoveFriend(FriendPtr person);
  void OnMoveNext();
  void OnMovePrevious();

  void OnBack();
  void OnInviteMore();
  void OnWhatsapp();

  // What the search leaves of the list, or why nothing is left.
  void ShowMatches();

 private:
  records::FriendList inviteFriendList, searchList, invitedFriendList;
  std::string search_;
  int currentInviteIndex = 0;
};

// On the picker's panel: fetches the friends each time it is shown, and orders them by level.
class InviteScreen : public LeaderBoardItemOwner {
 private:
  void OnEnable() override;
  void OnLeaderBoardSuccess(const records::FriendList& friends) override;

  engine::Routine addElemetsToChallengePanel(records::FriendList friends);
};

class InviteFriendCallback : public FriendRow {
 public:
  engine::Handle<ui::Button> InviteFriendButton;

  void ScrollCellIndex(int index) override;
  void Show(const FriendPtr& person);
  void OnPick();
};

}  // namespace social
