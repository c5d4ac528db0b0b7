#include "shell/widgets/friend_picture.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hub/main_app.h"
#include "session/vcard_manager.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"

namespace shell {
namespace {

void FetchIfMissing(const records::Friend& person) {
  const auto& jid = person.FriendJid();
  if (!jid || (person.AvatarImage() && !person.AvatarImage()->empty())) return;
  if (ConnectivityHelper::Instance().IfNetworkErrorWithoutPrompt()) return;
  session::VCardManager::GetVCard(jid->ToString(), person.Hash, jid->Domain(), false);
}

}  // namespace

void FriendPicture::Show(std::shared_ptr<records::Friend> person) {
  person_ = std::move(person);
  watching_.Reset();
  Paint();
  if (!person_) return;
  watching_ =
      person_->PropertyChanged.Subscribe([this](const records::Friend&, std::string_view property) {
        if (property == "AvatarImage") Paint();
      });
  FetchIfMissing(*person_);
}

void FriendPicture::OpenProfile() {
  auto& canvas = CommonCanvasManager::Instance();
  if (person_ && person_ == hub::Hub().CurrentUser()) {
    canvas.OnUserButton();
  } else {
    canvas.OpenUserProfile(person_);
  }
}

void FriendPicture::OnEnable() {
  auto* button = node().Find<ui::Button>();
  if (button && tap_opens_profile) Listen(button->Clicked, &FriendPicture::OpenProfile);
}

void FriendPicture::Paint() {
  CommonCanvasManager::Instance().ShowAvatar(node().Get<ui::Image>(),
                                             person_ ? person_->AvatarImage() : nullptr);
}

}  // namespace shell
