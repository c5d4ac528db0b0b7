/*
 * Opens and closes one dialog that serves as friend inviter or leaderboard. Show stores the mode
 * and then activates the node; OnEnable reads that mode to decide which parts are visible. The two
 * flags kept on DialogManager tell the rest of the table that the dialog is up, and OnDisable
 * drops the selection and the rows so the next opening starts empty.
 */
#include "cardtable/invite/invite_friend_dialog.h"
#include "engine/scene/find.h"

#include "cardtable/dialog_manager.h"
#include "cardtable/table_model.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "state/util/const.h"

namespace cardtable {
namespace {

DialogManager* Dialogs() {
  const engine::Node* node = engine::FindByName(state::Const::GO_DIALOGS);
  return node ? node->Find<DialogManager>() : nullptr;
}

void Switch(const InviteFriendDialog::Part& part, bool on) {
  if (part) part->SetActive(on);
}

}  // namespace

// The mode has to be stored before the node is activated, because OnEnable picks the parts and the
// title from it.
void InviteFriendDialog::Show(bool leaderboard) {
  isLeaderboard = leaderboard;
  if (DialogManager* dialogs = Dialogs()) {
    // Open in either mode; the back key closes it in both.
    dialogs->isInviteFriendDialogActive = true;
    dialogs->isLeaderBoardActive = leaderboard;
  }
  node().SetActive(true);
}

void InviteFriendDialog::OnEnable() {
  node().SetLocalPosition({0, 0, 0});
  Switch(sendInviteButton, !isLeaderboard);
  Switch(BGbottom, !isLeaderboard);
  Switch(searchButtonHolder, !isLeaderboard);
  Switch(leaderBoardHeader, isLeaderboard);
  if (title) title->SetText(isLeaderboard ? "Leaderboard" : "Invite friends");
}

void InviteFriendDialog::OnDisable() {
  selectedGameFriendJids.clear();
  selectedNonGameFriendIDs.clear();
  destroyFriendList();
}

// Without a picked player or a table model no request is sent, since the invitation needs the
// table's id.
void InviteFriendDialog::OnSendInviteClicked() {
  const TableModelPtr table = TableModel();
  if (!selectedGameFriendJids.empty() && table) {
    // A copy: the lists are emptied when the dialog closes, perhaps before the request goes.
    const std::vector<records::Jid> invited = selectedGameFriendJids;
    hub::Hub().InviteFriendToPrivateTable(table->getTableId(), invited);
  }
  sendInviteNonGamefriend();
}

// They are only collected: nothing reaches a friend who does not play.
void InviteFriendDialog::sendInviteNonGamefriend() {
  const std::vector<std::string> ids(selectedNonGameFriendIDs.begin(),
                                     selectedNonGameFriendIDs.end());
  (void)ids;
}

void InviteFriendDialog::destroyFriendList() {
  if (friendsListGrid) friendsListGrid->DestroyChildren();
}

engine::Routine InviteFriendDialog::onCloseAnim() { co_await engine::NextFrame(); }

// NotificationManager shows no new bottom notice while either flag is set, so both are cleared
// whichever mode was open.
void InviteFriendDialog::Close() {
  if (DialogManager* dialogs = Dialogs()) {
    dialogs->isInviteFriendDialogActive = false;
    dialogs->isLeaderBoardActive = false;
  }
  node().SetActive(false);
}

}  // namespace cardtable
