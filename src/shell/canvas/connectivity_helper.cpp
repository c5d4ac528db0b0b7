/*
 * Decides whether an action may go to the server and, if not, has the canvas say why. The reason
 * is worked out as an optional ErrorType, with the social check building on the network one, and
 * callers see only whether there was one. Prompting and quiet checks share that logic and differ
 * only in passing through Prompt. Being online is read from the flag on the main camera's
 * controller, which network changes update along with the tint.
 */
#include "shell/canvas/connectivity_helper.h"

#include "base/log.h"
#include "engine/ui/button.h"
#include "hub/main_app.h"
#include "records/login_type.h"
#include "shell/canvas/common_canvas_manager.h"
#include "state/device/device_helper.h"
#include "state/util/util.h"

namespace shell {
namespace {

using ErrorType = CommonCanvasManager::ErrorType;

constexpr engine::Color kFadedOut = engine::kWhite.WithAlpha(0.5f);

bool IsOnline() {
  const auto* controller = engine::OnMainCamera<InteractibilityBasedOnInternetController>();
  // Without a controller on the main camera, the device is asked directly.
  return controller ? controller->IsInteractable()
                    : state::DeviceNetworkInformation::IsNetworkAvailable();
}

// The order picks the message: an offline player who is also logged out hears about the
// connection.
std::optional<ErrorType> NetworkRefusal() {
  const hub::MainApp* app = hub::MainApp::m_mainApp.get();
  if (!IsOnline()) return ErrorType::NetworkError;
  if (!app || !app->IsLoggedIn()) return ErrorType::LoggingIn;
  if (!app->CurrentUser()) return ErrorType::CurrentUserNull;
  return std::nullopt;
}

std::optional<ErrorType> SocialRefusal() {
  if (const auto refusal = NetworkRefusal()) return refusal;
  // CurrentUser can be dereferenced because NetworkRefusal has just ruled out null.
  const auto login = state::Util::GetLoginType(hub::Hub().CurrentUser()->FriendJid());
  if (login != records::LoginType::FACEBOOK) return ErrorType::GuestLogin;
  return std::nullopt;
}

bool Prompt(std::optional<ErrorType> refusal) {
  // With no canvas the action is still refused, only without a word.
  auto* canvas = CommonCanvasManager::Find();
  if (refusal && canvas) canvas->OnNetorkError(*refusal);
  return refusal.has_value();
}

}  // namespace

bool ConnectivityHelper::IfNetworkError() const { return Prompt(NetworkRefusal()); }
bool ConnectivityHelper::IfNetworkErrorWithoutPrompt() const {
  return NetworkRefusal().has_value();
}
bool ConnectivityHelper::IfError() const { return Prompt(SocialRefusal()); }
bool ConnectivityHelper::IfErrorWithoutPrompt() const { return SocialRefusal().has_value(); }

void InteractibilityBasedOnInternetController::OnEnable() {
  IsConnected = state::DeviceNetworkInformation::IsNetworkAvailable();
  Tint();
}

void InteractibilityBasedOnInternetController::OnNetworkChange(bool netState) {
  base::LogInfo("Network is {}", netState ? "True" : "False");
  IsConnected = netState;
  Tint();
}

void InteractibilityBasedOnInternetController::Tint() {
  for (const auto& item : PanelsAndButtons) {
    if (!item) continue;
    // A node with both a button and an image is tinted through its button.
    if (auto* button = item->Find<ui::Button>()) {
      button->SetTint(IsConnected ? engine::kWhite : kFadedOut);
    } else if (auto* image = item->Find<ui::Image>()) {
      image->tint = IsConnected ? engine::kWhite : engine::kBlack;
    }
  }
}

}  // namespace shell
