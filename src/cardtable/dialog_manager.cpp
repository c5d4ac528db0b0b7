/*
 * Keeps open flags beside the dialogs' nodes and changes the two together, since isAnyDialogOpen
 * and onBackPressed go by the flags. A back press tries the dialogs in a fixed order, with the
 * back menu and the wait for the network last. When asked to reopen, it also notes what it closed
 * in the "ClosedForcefully" flags, which Restore reads once reOpenDialoguesAfterTurn starts it.
 * The gift dialog and the profile are destroyed as they close, while others are only switched off.
 */
#include "cardtable/dialog_manager.h"

#include "base/service.h"
#include "cardtable/back_menu_controller.h"
#include "cardtable/invite/invite_friend_dialog.h"
#include "cardtable/view_controller.h"
#include "engine/render/unload.h"
#include "platform/preferences.h"
#include "state/util/const.h"

namespace cardtable {
namespace {

using state::Const;

// A dialog that was never set is passed over, so a flag can change with nothing on screen to
// match.
void Switch(const DialogManager::Dialog& dialog, bool on) {
  if (dialog) dialog->SetActive(on);
}

// The handle is emptied as well, so that closing twice, as a back press and then CloseAll may do,
// destroys nothing a second time.
void DestroyNow(DialogManager::Dialog& dialog) {
  if (dialog) dialog->Destroy();
  dialog = nullptr;
}

InviteFriendDialog* InviteDialogOf(const DialogManager::Dialog& dialog) {
  return dialog ? dialog->Find<InviteFriendDialog>() : nullptr;
}

BackMenuController* BackMenuOf(const VonskGameViewController* controller) {
  return controller && controller->backMenu ? controller->backMenu->Find<BackMenuController>()
                                            : nullptr;
}

}  // namespace

bool DialogManager::isAnyDialogOpen() const {
  return isStoreOpen || isUserProfileActive || isChatActive || isGiftDialogActive ||
         isInviteFriendDialogActive || isTableInfoDialogActive || isBackMenuOpen ||
         isUnreadMessageDialogueOpen || isGameInvitationDialogueOpen ||
         isDialogWaitingNetworkActive;
}

bool DialogManager::showTableInfoDialog() {
  // The dialog's own flag counts here too: a second call while it shows returns false and changes
  // nothing.
  if (isAnyDialogOpen()) return false;
  Switch(goTableInfoDialog, true);
  isTableInfoDialogActive = true;
  return true;
}

// A closed dialog goes out of sight too, or the back key would stop at it for good.
void DialogManager::closeTableInfoDialog() {
  isTableInfoDialogActive = false;
  Switch(goTableInfoDialog, false);
}

void DialogManager::ShowUnreadMsgDialog() {
  isUnreadMessageDialogueOpen = true;
  Switch(unreadMessageDialog, true);
}

void DialogManager::closeUnreadMessagesDialogue() {
  isUnreadMessageDialogueOpen = false;
  Switch(unreadMessageDialog, false);
}

// Found among this node's children on each call. No flag is kept for it, so isAnyDialogOpen does
// not count it and the back key passes it by.
engine::Node* DialogManager::getPrivateDialog() const {
  return node().FindChild(Const::GO_PRIVATE_CHAT_DIALOG);
}

void DialogManager::ShowPrivateMsgDialog() {
  if (engine::Node* chat = getPrivateDialog()) chat->SetActive(true);
}

void DialogManager::showGameInvitationDialog() {
  isGameInvitationDialogueOpen = true;
  Switch(goGameInvitationDialog, true);
}

void DialogManager::hideGameInvitationDialog() {
  isGameInvitationDialogueOpen = false;
  Switch(goGameInvitationDialog, false);
}

void DialogManager::showWaitingNetworkDialog() {
  Switch(dialogWaitingNetwork, true);
  isDialogWaitingNetworkActive = true;
}

void DialogManager::hideWaitingNetworkDialog() {
  Switch(dialogWaitingNetwork, false);
  isDialogWaitingNetworkActive = false;
}

void DialogManager::closeGiftDialog() {
  // The flag goes even without a dialog, or the back key would stop at it for good.
  isGiftDialogActive = false;
  if (!goGiftDialog) return;
  DestroyNow(goGiftDialog);
  render::UnloadUnusedAssets();
}

void DialogManager::closeUserProfile() {
  isUserProfileActive = false;
  DestroyNow(UserProfileGO);
}

// Leaves isInviteFriendDialogActive as it is; _closeInviteFriendsDialog clears that flag itself
// before it tells the dialog.
void DialogManager::closeInviteFriendsDialog() {
  if (InviteFriendDialog* dialog = InviteDialogOf(inviteFriendsDialog)) dialog->closeDialog();
}

void DialogManager::_closeInviteFriendsDialog() {
  isInviteFriendDialogActive = false;
  if (InviteFriendDialog* dialog = InviteDialogOf(inviteFriendsDialog)) dialog->OnCloseClicked();
}

// The saved invite choices stay in their lists, which does no harm to Restore: it reads them only
// while wasInviteDialogClosedForcefully is set.
void DialogManager::ForgetClosedDialogs() {
  tempUserProfilePlayer = nullptr;
  wasChatClosedForcefully = false;
  wasGiftClosedForcefully = false;
  wasLeaderboardClosedForcefully = false;
  wasInviteDialogClosedForcefully = false;
}

void DialogManager::onBackPressed(bool reOpenDialgue) {
  if (isDialogWaitingNetworkActive) {
    // Stored before any dialog is looked at, so it holds even when this press goes on to close
    // another one.
    base::Use<platform::Preferences>().SetInt(Const::LOAD_PANEL, Const::PANEL_LOGIN);
  }
  reinstateDialog = reOpenDialgue;
  if (!reOpenDialgue) ForgetClosedDialogs();

  if (isUserProfileActive) return closeUserProfile();

  if (isChatActive) {
    isChatActive = false;
    Switch(chatUIDialogue, false);
    if (reOpenDialgue) {
      ForgetClosedDialogs();
      wasChatClosedForcefully = true;
    } else {
      wasChatClosedForcefully = false;
      tempChatWithFriend = nullptr;
      tempChatWithPlayer = nullptr;
    }
  }

  if (isGiftDialogActive) {
    closeGiftDialog();
    if (reOpenDialgue) {
      // Forgetting has to come first, or it would wipe the flag set next. Afterwards the gift
      // dialog is the only one noted as closed.
      ForgetClosedDialogs();
      wasGiftClosedForcefully = true;
    } else {
      wasGiftClosedForcefully = false;
      tempGiftPlayer = nullptr;
    }
    return;
  }

  if (isInviteFriendDialogActive) {
    if (reOpenDialgue) {
      tempUserProfilePlayer = nullptr;
      wasChatClosedForcefully = false;
      wasGiftClosedForcefully = false;
      const InviteFriendDialog* dialog = InviteDialogOf(inviteFriendsDialog);
      // One dialog serves as both leaderboard and invitation list, and only the latter has choices
      // worth keeping.
      if (dialog && dialog->isLeaderboard) {
        wasLeaderboardClosedForcefully = true;
      } else if (dialog) {
        wasInviteDialogClosedForcefully = true;
        // Copies: the dialog empties its own lists as it closes.
        tempSelectedGameFriendJids = dialog->selectedGameFriendJids;
        tempSelectedNonGameFriendIDs = dialog->selectedNonGameFriendIDs;
      }
    } else {
      wasLeaderboardClosedForcefully = false;
      wasInviteDialogClosedForcefully = false;
    }
    return closeInviteFriendsDialog();
  }

  if (isTableInfoDialogActive) {
    if (reOpenDialgue) ForgetClosedDialogs();
    return closeTableInfoDialog();
  }

  VonskGameViewController* controller = VonskGameViewController::getInstance();
  BackMenuController* menu = BackMenuOf(controller);
  if (menu && isBackMenuOpen) return menu->closeBackMenu();
  // The player need not wait for the network: the key closes that dialog like any other.
  if (isDialogWaitingNetworkActive && controller) controller->StopWaitingForNetwork();
}

void DialogManager::CloseAll() {
  closeUserProfile();
  closeGiftDialog();
  isChatActive = false;
  Switch(chatUIDialogue, false);
  if (engine::Node* chat = getPrivateDialog()) chat->SetActive(false);
  // The node is asked as well as the flag, so a dialog that shows without its flag is closed too.
  if (isInviteFriendDialogActive || (inviteFriendsDialog && inviteFriendsDialog->Active())) {
    closeInviteFriendsDialog();
  }
  closeTableInfoDialog();
  closeUnreadMessagesDialogue();
  hideGameInvitationDialog();
  isVariationsMenuOpen = false;
  Switch(selectionVariationMenu, false);
  Switch(sideShowPanel, false);
  isStoreOpen = false;
  Switch(storePanel, false);
  if (BackMenuController* menu = BackMenuOf(VonskGameViewController::getInstance())) {
    // The menu clears its flag in a routine, a frame later, so isAnyDialogOpen can still be true
    // just after this returns.
    menu->closeBackMenu();
  }
}

void DialogManager::reOpenDialoguesAfterTurn() {
  // Holds what the latest back press asked for: one press with false is enough to call the
  // restoring off.
  if (reinstateDialog) StartRoutine(Restore());
}

engine::Routine DialogManager::Restore() {
  co_await engine::Wait(kRestoreDelay);
  // The choices go back only if nothing else is noted. Say the invite dialog and then the gift
  // dialog were closed, both to be reopened: the gift branch forgets the first and sets
  // wasGiftClosedForcefully, so this is false and the routine ends.
  const bool only_invite = !tempUserProfilePlayer && !wasChatClosedForcefully &&
                           !wasGiftClosedForcefully && !wasLeaderboardClosedForcefully &&
                           wasInviteDialogClosedForcefully;
  // Looked up after the wait, not before, as the dialog may have gone in that half second.
  InviteFriendDialog* dialog = InviteDialogOf(inviteFriendsDialog);
  if (!only_invite || !dialog) co_return;
  // Only the choices are handed back; the dialog is not switched on here, nor is its flag set.
  dialog->selectedGameFriendJids = tempSelectedGameFriendJids;
  dialog->selectedNonGameFriendIDs = tempSelectedNonGameFriendIDs;
}

}  // namespace cardtable
