/*
 * Draws one seat from the player handed to it. setPlayer stores the player, sets the seat's state
 * and redraws everything through ShowPlayer, while the name, chips and avatar can also be
 * refreshed separately after a smaller change. The isMe_ flag lights the ring and affects the
 * name, so setIsMe redraws both. Presses are checked in OnUpdate against the node tagged with this
 * seat's index.
 */
#include "cardtable/seat_view.h"
#include "engine/scene/find.h"

#include "base/text.h"
#include "cardtable/dialog_manager.h"
#include "cardtable/table_resources.h"
#include "engine/render/drawable.h"
#include "engine/scene/input.h"
#include "engine/scene/picking.h"
#include "engine/ui/canvas.h"
#include "hub/main_app.h"
#include "records/friend.h"
#include "state/device/device_helper.h"
#include "state/util/const.h"

namespace cardtable {

using state::Const;

void VonskGame3DPlayer::setPlayer(TablePlayer player) {
  player_ = std::move(player);
  setState(player_ ? SEAT_STATE::STATE_PLAYER_SEATED : SEAT_STATE::STATE_SIT_HERE);
  // Cleared before ShowPlayer, which applies the flag again; otherwise the next player seated here
  // would first be drawn as mine.
  if (!player_) isMe_ = false;
  ShowPlayer();
}

void VonskGame3DPlayer::setIsMe(bool me) {
  isMe_ = me;
  if (myRing) myRing->SetActive(me && player_);
  ShowName();
}

void VonskGame3DPlayer::initPlayer() {
  if (player_) player_->isBlocked = false;
}

// With a count of 10, a name of 4 characters comes back whole, and one of 12 becomes its first 10
// followed by "..". A negative count is taken as 0.
std::string VonskGame3DPlayer::getFomattedPlayerName(std::string_view name, int count) {
  // By the characters a reader sees, so that no letter loses its accent and no flag is halved.
  const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) : 0;
  if (base::CharacterCount(name) < wanted) return std::string(name);
  return base::FirstCharacters(name, wanted) + "..";
}

// The contact's own image comes first. If it is absent, empty or cannot be decoded, the stock
// picture is used, and the hub is told of a shown picture only when the contact's own was decoded.
void VonskGame3DPlayer::updateAvtarImage() {
  engine::Node* holder = getChild(Const::GO_PLAYER);
  auto* renderer = holder ? holder->Find<render::MeshRenderer>() : nullptr;
  if (!renderer) return;
  const auto& contact = player_ ? player_->contact : nullptr;
  render::TexturePtr picture;
  if (contact && contact->AvatarImage() && !contact->AvatarImage()->empty()) {
    picture = render::Texture::Decode(*contact->AvatarImage());
    if (picture) hub::MainApp::PictureShown(*contact);
  }
  if (!picture) {
    const TableResources* resources = TableResources::Find();
    picture = resources ? resources->Texture("player_avatar") : nullptr;
  }
  renderer->material.texture = picture;
}

void VonskGame3DPlayer::updateMoneyInPlayerSprite() {
  if (chipsText)
    chipsText->text = player_ ? state::NumberFormatter::FormatNumber(player_->totalChips) : "";
}

// Passing the flag back to setIsMe leaves it unchanged but redraws the ring and the name.
void VonskGame3DPlayer::clearLastState() {
  updateMoneyInPlayerSprite();
  setIsMe(isMe_);
}

void VonskGame3DPlayer::ShowPlayer() {
  if (seatedParts) seatedParts->SetActive(player_ != nullptr);
  if (emptyParts) emptyParts->SetActive(player_ == nullptr);
  ShowName();
  updateMoneyInPlayerSprite();
  updateAvtarImage();
  setIsMe(isMe_);
}

void VonskGame3DPlayer::ShowName() {
  if (!nameText) return;
  const auto& contact = player_ ? player_->contact : nullptr;
  const std::string name = contact ? contact->FriendName() : "";
  // A guest who has given no name is still told which seat is theirs; another stays nameless.
  nameText->text =
      name.empty() && player_ && isMe_ ? "You" : getFomattedPlayerName(name, kNameLength);
}

// The rotation is copied once per enabling; a camera that turns later is not followed.
void VonskGame3DPlayer::OnEnable() {
  if (const engine::Node* camera = engine::MainCameraNode()) {
    node().SetRotation(camera->Rotation());
  }
}

void VonskGame3DPlayer::OnUpdate() {
  const engine::InputState& input = engine::Input();
  if (!input.PointerPressed() || ui::IsPointerOverUi()) return;
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const auto hit = engine::Pick(*camera, input.Pointer());
  if (!hit || !hit->node || hit->node->name != "BG") return;
  // The press may have hit another seat's "BG", so the node must lie within the one tagged for
  // this index.
  const engine::Node* seat = engine::FindByTag(Const::TAG_SEAT_ + std::to_string(index_));
  if (seat && hit->node->IsWithin(*seat)) OnTapped();
}

// A seat shows nothing when tapped at this table.
void VonskGame3DPlayer::OnTapped() {
  const engine::Node* dialogs = engine::FindByName(Const::GO_DIALOGS);
  (void)(dialogs ? dialogs->Find<DialogManager>() : nullptr);
}

}  // namespace cardtable
