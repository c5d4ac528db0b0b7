// The friend picker: a searchable list of friends, a strip of those picked, and Go.
#pragma once

#include <memory>
#include <string>

#include "challenges/named_rows.h"
#include "records/friend.h"

namespace ui {
class Button;
class Label;
class RecyclingList;
class ScrollView;
class TextInput;
}  // namespace ui

namespace challenges {

// It sits on the common canvas's node.
class ChallengeUIManager : public engine::Component {
 public:
  using FriendPtr = std::shared_ptr<records::Friend>;

  engine::Handle<ui::RecyclingList> lVSR;
  engine::Handle<engine::Node> OnEmptyText;
  engine::Handle<ui::TextInput> searchText;

  // The strip, the cost and Go; it shows while somebody is picked.
  engine::Handle<engine::Node> SelectedFriendsPanel;
  engine::Handle<ui::ScrollView> ChallengedFriendSR;  // With a StripPager.
  NamedRows tiles;                                    // Each is a button with a FriendPicture.
  engine::Handle<ui::Label> Cost, FriendsCount;
  engine::Handle<ui::Button> GoButton;

  // The list.
  void SetChallengeFriendList(records::FriendList friends);
  // Shows the last list again, or asks for one.
  void UpdateChallengeFriendList();
  // Null for an index outside what the search leaves of the list.
  FriendPtr GetChallengeFriend(int index) const;
  void OnSearch();

  // Picking.
  void ChallengeFriend(FriendPtr person);
  void AddFriend(FriendPtr person);
  void RemoveFriend(FriendPtr person);
  void OnMoveNext();
  void OnMovePrevious();

  // Sending and leaving.
  void OnGo();
  // Go is dead for as long as the server has not answered.
  void SetSending(bool sending);
  void OnBack() { ClearAndClosePanel(true); }
  void ClearAndClosePanel(bool closeAlso);

  void OnInviteMore();
  void OnWhatsapp();

 private:
  bool IsPicked(const records::Friend& person) const;
  void ShowSelection();
  void ReportSent() const;

  records::FriendList challengeFriendList;
  records::FriendList searchList;            // Those of them that are shown.
  records::FriendList challengedFriendList;  // In the order they were picked.
  bool playSoundOnClose = true;
};

}  // namespace challenges
