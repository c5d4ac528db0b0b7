// Knows which of the card table's dialogs is open, and closes the top one on the back key. It can
// remember the invite dialog's choices as it closes it, to hand them back later.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cardtable/table_model.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "records/jid.h"

namespace records {
class Friend;
}

namespace cardtable {

class VonskGame3DPlayer;

class DialogManager : public engine::Component {
 public:
  using Dialog = engine::Handle<engine::Node>;

  Dialog inviteFriendsDialog;
  engine::Template leaderBoardTemplate;
  Dialog goLeaderBoard;
  engine::Template giftDialogTemplate;
  Dialog goGiftDialog;
  engine::Template userProfileTemplate;
  Dialog UserProfileGO;
  Dialog goTableInfoDialog, chatUIDialogue, sideShowPanel, unreadMessageDialog;
  Dialog goGameInvitationDialog, selectionVariationMenu, goVariationJockerCard;
  Dialog dialogWaitingNetwork, storePanel;

  bool isChatActive = false, isLeaderBoardActive = false, isGiftDialogActive = false;
  bool isUserProfileActive = false, isInviteFriendDialogActive = false;
  bool isTableInfoDialogActive = false, isBackMenuOpen = false;
  bool isUnreadMessageDialogueOpen = false, isGameInvitationDialogueOpen = false;
  bool isVariationsMenuOpen = false, isDialogWaitingNetworkActive = false, isStoreOpen = false;

  bool reinstateDialog = false;
  engine::Handle<VonskGame3DPlayer> tempUserProfilePlayer;
  bool wasChatClosedForcefully = false;
  std::shared_ptr<records::Friend> tempChatWithFriend;
  TablePlayer tempChatWithPlayer;
  bool wasGiftClosedForcefully = false;
  TablePlayer tempGiftPlayer;
  bool wasLeaderboardClosedForcefully = false, wasInviteDialogClosedForcefully = false;
  std::vector<records::Jid> tempSelectedGameFriendJids;
  std::vector<std::string> tempSelectedNonGameFriendIDs;

  // The leaderboard and the variation menu do not count.
  bool isAnyDialogOpen() const;

  bool showTableInfoDialog();
  void closeTableInfoDialog();
  void ShowUnreadMsgDialog();
  void closeUnreadMessagesDialogue();
  engine::Node* getPrivateDialog() const;
  void ShowPrivateMsgDialog();
  void showGameInvitationDialog();
  void hideGameInvitationDialog();
  void showWaitingNetworkDialog();
  void hideWaitingNetworkDialog();
  void closeGiftDialog();
  engine::Node* getGiftDialog() const { return goGiftDialog.get(); }
  engine::Node* getUserProfile() const { return UserProfileGO.get(); }
  void closeUserProfile();
  void closeInviteFriendsDialog();
  void _closeInviteFriendsDialog();

  // Opening these three is not the manager's.
  bool OpeninviteFriendsDialog(bool /*isLeaderBoard*/) { return false; }
  void showGiftDialog(const TablePlayer& /*player*/) {}
  void LoadUserProfile(const engine::Handle<VonskGame3DPlayer>& /*player3D*/) {}

  void onBackPressed(bool reOpenDialgue);
  void reOpenDialoguesAfterTurn();
  // Closes every dialog and the back menu, as the table they belong to goes.
  void CloseAll();

 private:
  static constexpr auto kRestoreDelay = std::chrono::milliseconds(500);

  void ForgetClosedDialogs();
  engine::Routine Restore();
};

}  // namespace cardtable
