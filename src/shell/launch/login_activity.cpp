/*
 * Decides how the game starts while the login panel is up. Enabling the panel, a returning network
 * and the retry button each restart CheckLogin, which after a short delay either goes offline or
 * logs in as a guest. When the panel is still running after that, DisplayMessage shows the waiting
 * texts.
 */
#include "shell/launch/login_activity.h"

#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/puzzle_state.h"
#include "state/app_settings.h"
#include "state/device/device_helper.h"

namespace shell {
namespace {

constexpr auto kDecisionDelay = 0.5s;
// Each text stays this much longer than the one before it.
constexpr auto kMessageDelay = 0.25s;
constexpr const char* kMessages[] = {"Pimo is getting ready...", "Building path for pimo...",
                                     "Pimo is dressing up...",
                                     "Wait, we are baking puzzles for you..."};

}  // namespace

void LoginActivity::OnEnable() {
  LoggingText->SetText("");
  Listen(hub::Hub().OnNetworkStateChange, &LoginActivity::OnNetworkStateChange);
  Restart(checking_, CheckLogin());
}

// The buttons follow EnableLoginButtons every frame, so code that changes the flag need not touch
// them.
void LoginActivity::OnUpdate() {
  facebookButton->SetActive(EnableLoginButtons);
  guestButton->SetActive(EnableLoginButtons);
}

void LoginActivity::OnDisable() {
  LoggingImage->SetActive(false);
  NetworkErrorPanel->SetActive(false);
}

void LoginActivity::OnNetworkStateChange(bool available) {
  if (available) {
    OnRetryButton();
  } else {
    // A lost connection goes offline at once, without the delay of CheckLogin.
    hub::Hub().OfflineLoggedIn();
  }
}

void LoginActivity::LoginAsGuestClicked() {
  EnableLoginButtons = false;
  LoggingImage->SetActive(true);
  hub::Hub().ShowLoginPage();
  AnalyticsHelper::Instance().TrackEvent(events::kLoginGuest);
}

void LoginActivity::OnRetryButton() {
  NetworkErrorPanel->SetActive(false);
  // Uses the same slot as OnEnable, so a retry starts the check over from its delay.
  Restart(checking_, CheckLogin());
}

void LoginActivity::OnCanelButton() { MenuController::Instance().OnBackButton(true); }

engine::Routine LoginActivity::CheckLogin() {
  EnableLoginButtons = false;
  co_await engine::Wait(kDecisionDelay);
  // The hub ignores a login while the session before it is still closing.
  while (!PuzzleState().isLoginInitiated && hub::Hub().IsLoggedIn()) co_await engine::NextFrame();

  // Asked only after the waits, so the answer is fresh when the choice is made. The offline path
  // leaves isLoginInitiated alone, and a later retry can still log in.
  if (!state::DeviceNetworkInformation::IsNetworkAvailable()) {
    hub::Hub().OfflineLoggedIn();
    co_return;
  }
  // The flag is set in the same step as it is read, before the hub is called. A check that runs
  // again finds it true, skips the login and only restarts the texts.
  if (!std::exchange(PuzzleState().isLoginInitiated, true)) {
    NetworkErrorPanel->SetActive(false);
    // No social network offers a sign-in here, so whoever asked for one plays on as a guest.
    PuzzleState().loginType = records::LoginType::GUEST;
    LoginAsGuestClicked();
    state::AppSettings::clearFbLoginCredentials();
    state::AppSettings::ClearGoogleLoginCredentials();
  }
  // The login above may already have moved the menu on and hidden this panel, in which case no
  // texts are started.
  if (Running()) Restart(texts_, DisplayMessage());
}

engine::Routine LoginActivity::DisplayMessage() {
  co_await engine::NextFrame();
  engine::Seconds stay = 0s;
  for (const char* message : kMessages) {
    LoggingText->SetText(message);
    // The four texts stay 0.25, 0.5, 0.75 and 1 s. The last one then remains on the label.
    stay += kMessageDelay;
    co_await engine::Wait(stay);
  }
}

}  // namespace shell
