// The two lists from which the player asks friends for a life: a slide of the ask-for-help panel,
// and a tab of the alerts screen.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "records/friend.h"
#include "records/lives.h"
#include "social/friend_row.h"

namespace social {

// Lists those who can be asked, then those already asked, then those who must first be invited.
class AskForLifeList : public engine::Component {
 public:
  engine::Handle<ui::RecyclingList> lVSR;
  engine::Handle<engine::Node> EmptyText;

  // Asks the hub who has been asked already; the rows follow its answer.
  virtual void FetchData() = 0;

  bool CanAskForLife(const std::string& friend_id) const;
  static bool IsGameFriend(const std::string& friend_id);
  // Null for an index outside the list.
  FriendPtr GetItem(int index) const;

  // Invites a friend who does not play. A friend already asked is not asked again before the
  // server's answer, which would refuse it.
  void AskLife(const FriendPtr& person);
  static void InviteFriend(const std::string& friend_id);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void SetBusy(bool busy) = 0;
  void RequestList();
  void EndFetch();
  void ShowFriends(records::FriendList friends);

  bool isFetching = false;

 private:
  void OnListReceived(const std::vector<records::AskForLifeFriend>& asked);
  void OnAsked(const std::string& friend_id);

  std::vector<records::AskForLifeFriend> restrictedFriends;
  records::FriendList listOfFriends;
  // Asked and not yet answered. A refusal names nobody, so it clears them all.
  std::set<std::string> asking_;
};

// The slide. A guest sees only its login button.
class PopupSliderAskForHelpManager : public AskForLifeList {
 public:
  engine::Handle<engine::Node> FBLoginButton;
  engine::Handle<engine::Node> RotatePanel;  // The slide's own spinner.

  void FetchData() override;
  void LoginViaFB();
  void EnableAndDisableRotatePanel(bool shown) { RotatePanel->SetActive(shown); }

 private:
  void OnEnable() override;
  void SetBusy(bool busy) override { EnableAndDisableRotatePanel(busy); }
};

// The tab.
class RequestLifeManager : public AskForLifeList {
 public:
  void FetchData() override;

 private:
  void SetBusy(bool busy) override;
};

}  // namespace social
