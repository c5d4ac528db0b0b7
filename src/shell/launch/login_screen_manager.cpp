/*
 * Fits the social login panel to the user each time it opens: a guest sees the login offer with
 * its reward, and a connected user only the word "Connected". Both networks' buttons end in
 * LogInWith.
 */
#include "shell/launch/login_screen_manager.h"

#include "engine/ui/button.h"
#include "records/current_user.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/launch/scene_switcher.h"
#include "shell/menu/menu_button_controller.h"
#include "shell/services/audio_manager.h"
#include "state/app_data.h"
#include "state/ports.h"
#include "state/util/util.h"

namespace shell {

void LoginScreenManager::OnEnable() {
  UpdateFBLoginButton();
  GoogleLoginButton->SetVisible(true);
}

void LoginScreenManager::UpdateFBLoginButton() {
  const auto user = state::SignedInUser();
  if (!user) return;

  const bool guest = state::Util::IsGuestUser(user->FriendJid());
  FBLoginText->SetText(guest ? "Login with facebook" : "Connected");
  // "GET 0" tempts nobody.
  const bool rewarded = guest && state::AppData::FBLoginGems > 0;
  FBRewards->SetActive(rewarded);
  GoogleLoginGems->SetVisible(rewarded);
  // This runs at every opening, so without the removal the listeners would pile up and one tap
  // would log in several times.
  FBLoginButton->RemoveAllListeners();
  // A connected user's button is left without a listener, so tapping it does nothing.
  if (!guest) return;

  FBLoginButton->OnClick(*this, &LoginScreenManager::LogInWith, records::LoginType::FACEBOOK);
  // With 25 gems both labels read "GET 25". With 0 the text is still written, but stays hidden.
  const std::string reward = "GET " + std::to_string(state::AppData::FBLoginGems);
  FBLoginGems->SetText(reward);
  GoogleLoginGems->SetText(reward);
}

void LoginScreenManager::LogInWith(records::LoginType network) {
  AudioManager::Instance().PlayButtonTapOpen();
  CommonCanvasManager::Instance().OnCloseButton(false);
  // Elsewhere than in the menu half, the tap only closes the panel.
  if (IsMenuInFront()) MenuButtonController::Instance().OnLogin(network);
}

void LoginScreenManager::OnFacebookLike() {
  AudioManager::Instance().PlayButtonTapOpen();
  NotificationQueueManager::Instance().AddMessageToQueue("coming soon.");
}

}  // namespace shell
