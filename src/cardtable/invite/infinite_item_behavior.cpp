/*
 * Runs one row of the invite list: a tap flips the choice of its friend and tells the populator,
 * and the picture comes either from bytes handed in or from a download the row starts itself. The
 * choice is kept in the invite dialog's two lists, by Jid for friends who have one and by ID for
 * the rest. selectedStatus and the check mark only mirror it, since the populator gives rows to
 * other friends as the list scrolls.
 */
#include "cardtable/invite/infinite_item_behavior.h"
#include "engine/scene/find.h"

#include <algorithm>

#include "cardtable/dialog_manager.h"
#include "cardtable/invite/friend_pictures.h"
#include "cardtable/invite/infinite_list_populator.h"
#include "cardtable/invite/invite_friend_dialog.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "records/friend.h"
#include "state/files/file_helper.h"
#include "state/util/const.h"

namespace cardtable {
namespace {

constexpr char kDefaultPicture[] = "pictures/avatar.svg";

DialogManager* FindDialogs() {
  const engine::Node* node = engine::FindByName(state::Const::GO_DIALOGS);
  return node ? node->Find<DialogManager>() : nullptr;
}

}  // namespace

// A row without a populator counts as visible.
bool InfiniteListEntry::verifyVisibility() const {
  return !listPopulator || listPopulator->InView(itemDataIndex);
}

void InfiniteItemBehavior::OnStart() {
  dialogues = FindDialogs();
  defaultTexture = render::Texture::Asset(kDefaultPicture);
}

void InfiniteItemBehavior::OnDisable() { downloading_.Stop(); }

void InfiniteItemBehavior::OnTapped() {
  // The choice changes before the click is raised, so listeners to the populator's event find the
  // dialog's lists up to date.
  OnCheckMarkClicked();
  if (listPopulator) listPopulator->itemClicked(itemDataIndex);
}

void InfiniteItemBehavior::OnPressed(bool down) {
  if (listPopulator) listPopulator->itemIsPressed(itemDataIndex, down);
}

void InfiniteItemBehavior::OnCheckMarkClicked() {
  // A row tapped in the frame it was made has not looked for the dialogs yet.
  if (!dialogues) dialogues = FindDialogs();
  const DialogManager* dialogs = dialogues.get();
  InviteFriendDialog* dialog = dialogs && dialogs->inviteFriendsDialog
                                   ? dialogs->inviteFriendsDialog->Find<InviteFriendDialog>()
                                   : nullptr;
  // Without the dialog's lists to keep it, the tick would say what is not so.
  if (!dialog) return;
  auto& jids = dialog->selectedGameFriendJids;
  auto& ids = dialog->selectedNonGameFriendIDs;
  if (selectedStatus) {
    if (friendJid) std::erase(jids, *friendJid);
    if (!friendJid) std::erase(ids, friendID);
  } else if (friendJid) {
    // Searching before adding keeps a friend in the list only once, even if the tick and the list
    // disagree.
    if (std::ranges::find(jids, *friendJid) == jids.end()) jids.push_back(*friendJid);
  } else if (std::ranges::find(ids, friendID) == ids.end()) {
    ids.push_back(friendID);
  }
  setSelected(!selectedStatus);
}

void InfiniteItemBehavior::setSelected(bool selected) {
  selectedStatus = selected;
  if (checkMark) checkMark->SetActive(selected);
}

void InfiniteItemBehavior::setUserImage(const records::ImageBytes& bytes) {
  if (!userImage) return;
  // Missing, empty or undecodable bytes show the default picture; the asset is fetched directly
  // while OnStart has not yet set defaultTexture.
  if (!bytes || bytes->empty() || !userImage->ShowEncoded(*bytes)) {
    userImage->SetSprite(
        ui::Sprite(defaultTexture ? defaultTexture : render::Texture::Asset(kDefaultPicture)));
  }
}

// Puts up the default picture first, so that a reused row does not show its last friend's while
// the download runs. friendID must be set beforehand.
void InfiniteItemBehavior::setUserImage() {
  if (userImage)
    userImage->SetSprite(
        ui::Sprite(defaultTexture ? defaultTexture : render::Texture::Asset(kDefaultPicture)));
  if (Running()) Restart(downloading_, DownloadFacebookLowRes(this, friendID));
}

bool InfiniteItemBehavior::saveImage(const std::string& path, std::string_view bytes,
                                     const std::string& /*friendId*/) {
  return state::FileHelper::WriteAllBytes(path, bytes);
}

void InfiniteItemBehavior::setUserStatus(float red, float green, float blue, float alpha) {
  if (status) status->tint = engine::Color{red, green, blue, alpha};
}

}  // namespace cardtable
