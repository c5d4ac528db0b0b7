// The invite dialog of a private table: the player picks friends from the list and invites the
// ones who play to the open table. It also serves as the table's leaderboard.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "records/jid.h"

namespace ui {
class Label;
}

namespace cardtable {

class InviteFriendDialog : public engine::Component {
 public:
  using Part = engine::Handle<engine::Node>;

  Part friendsListGrid;
  Part searchButtonHolder, searchButton, cancelButton, sendInviteButton, scrollHolder;
  Part transparentBG, BGtop, BGbottom, leaderBoardHeader;
  // Tells which of its two uses the dialog is put to.
  engine::Handle<ui::Label> title;
  std::vector<records::Jid> selectedGameFriendJids;
  std::vector<std::string> selectedNonGameFriendIDs;
  bool isLeaderboard = true;

  // Opens the dialog in the mode given.
  void Show(bool leaderboard);
  void OnSendInviteClicked();
  void sendInviteNonGamefriend();
  void destroyFriendList();
  void OnSearchClicked() {}
  // Both close the dialog and clear its flags.
  void OnCloseClicked() { Close(); }
  void closeDialog() { Close(); }
  engine::Routine onCloseAnim();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Close();
};

}  // namespace cardtable
