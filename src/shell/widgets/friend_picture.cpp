/*
 * Keeps an image in step with one player's picture. Show paints what is known, subscribes to the
 * player's changes and asks for the card if no picture is there; when AvatarImage changes, the
 * subscription paints again.
 */
#include "shell/widgets/friend_picture.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hub/main_app.h"
#include "session/vcard_manager.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"

namespace shell {

void RequestPicture(const records::Friend& person) {
  if (const auto& jid = person.FriendJid()) {
    session::VCardManager::GetVCard(jid->ToString(), person.Hash, jid->Domain(), /*insert=*/false);
  }
}

void FriendPicture::Show(std::shared_ptr<records::Friend> person) {
  person_ = std::move(person);
  // Without this a change to the player shown before would still call Paint here.
  watching_.Reset();
  Paint();
  if (!person_) return;
  watching_ =
      person_->PropertyChanged.Subscribe([this](const records::Friend&, std::string_view property) {
        if (property == "AvatarImage") Paint();
      });
  if (person_->AvatarImage() && !person_->AvatarImage()->empty()) return;
  if (!ConnectivityHelper::Instance().IfNetworkErrorWithoutPrompt()) RequestPicture(*person_);
}

void FriendPicture::OpenProfile() {
  auto& canvas = CommonCanvasManager::Instance();
  // The null test comes first so that no player and no current user do not count as a match.
  if (person_ && person_ == hub::Hub().CurrentUser()) {
    canvas.OnUserButton();
  } else {
    canvas.OpenUserProfile(person_);
  }
}

void FriendPicture::OnEnable() {
  if (auto* button = node().Find<ui::Button>()) {
    Listen(button->Clicked, [this] {
      // Read inside the handler, so an owner may change the flag after the button has been
      // enabled.
      if (tap_opens_profile) OpenProfile();
    });
  }
}

void FriendPicture::Paint() {
  CommonCanvasManager::Instance().ShowAvatar(node().Get<ui::Image>(),
                                             person_ ? person_->AvatarImage() : nullptr);
  if (person_) hub::MainApp::PictureShown(*person_);
}

}  // namespace shell
