/*
 * Sets up the game controller and, through it, the hub, which OnUpdate then steps each frame.
 * checkLogin chooses between testing a stored token, logging in as a guest and showing the main
 * panel. The rest shows or hides panels and keeps the screen awake.
 */
#include "shell/launch/main_application.h"

#include "base/log.h"
#include "engine/render/texture.h"
#include "engine/render/unload.h"
#include "engine/scene/find.h"
#include "hub/guest.h"
#include "hub/main_app.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/server_settings.h"
#include "state/app_settings.h"
#include "state/files/file_helper.h"

namespace shell {
namespace {

using state::AppSettings;

constexpr auto kSoundSettingsLinger = 0.25s;

}  // namespace

void GameInitializer::OnCreate() {
  // The controller sits under the kept root and outlasts its scene, so a later visit finds it by
  // its tag and makes no second one.
  if (engine::FindByTag(kGameControllerTag)) return;
  engine::Node& controller = engine::KeptRoot().Instantiate(gameControllerTemplate);
  controller.name = controller.tag = kGameControllerTag;
}

void MainApplication::OnCreate() {
  mApp = this;
  base::Use<platform::Device>().KeepAwake(true);
  // mApp already points to this object by now, even if another one made the hub. Mp then stays
  // empty, and OnUpdate does not step the hub from here.
  if (hub::MainApp::m_mainApp) return;
  Mp = node().Add<hub::MainApp>();
  Mp->Init();
}

// The hub also steps itself, so it takes up to two network results a frame.
void MainApplication::OnUpdate() {
  if (Mp) Mp->DispatchNextEvent();
}

void MainApplication::checkLogin() {
  const auto& app = hub::Hub();
  // A stored token comes before everything else. Without one, the main panel needs both a stored
  // guest id and a hub that is logged in or logging in.
  if (std::string token = AppSettings::FacebookAccessToken.Get(); !token.empty()) {
    StartRoutine(checkFacebookLogin(std::move(token)));
  } else if (AppSettings::GuestId.Get().empty() || !(app.IsLoggedIn() || app.IsLoggingIn())) {
    showLoginPanel();
  } else {
    showMainPanel();
  }
}

engine::Routine MainApplication::checkFacebookLogin(std::string token) {
  const std::string secret = base::PercentEncode(token);
  // The encoded form is the one that stands in the request's address, so that is what must be
  // hidden, and before the request is made.
  base::HideFromLog(secret);
  const auto check =
      base::Use<platform::Http>().Get(base::Use<platform::ServerSettings>().picture_url +
                                      "me?fields=third_party_id&access_token=" + secret);
  while (!check->IsDone()) co_await engine::NextFrame();
  // A token that is accepted changes nothing here: no panel is shown and the token stays stored.
  if (check->Response().Ok()) co_return;

  base::LogError("Either token expired or bad URL {}", check->Response().error);
  // Cleared so that the next checkLogin does not take the token path again.
  AppSettings::FacebookAccessToken.Set("");
  AppSettings::FacebookAccountId.Set("");
  showLoginPanel();
}

void MainApplication::showLoginPanel() {
  // The picture is written first because the login below is given its path. The path is passed on
  // even when there is no picture to write.
  if (AvatarImage) {
    state::FileHelper::WriteAllBytes(hub::GuestPicturePath(),
                                     render::EncodePng(AvatarImage->Pixels()));
  }
  // Once this id is stored, a later checkLogin can reach the main panel.
  AppSettings::GuestId.Set(hub::DeviceGuestId());
  base::Use<platform::Preferences>().SetString(hub::kPlayerNameKey, hub::DeviceGuestName());
  hub::Hub().doLoginAsGuest(hub::DeviceGuestName(), hub::GuestPicturePath());
}

void MainApplication::hideAllPanels() { render::UnloadUnusedAssets(); }

void MainApplication::showMainPanel() {
  hideAllPanels();
  Show(mainPanel, true);
}

engine::Routine MainApplication::hideSoundSettingDelay() {
  co_await engine::Wait(kSoundSettingsLinger);
  Show(soundSettingsPanel, false);
}

void MainApplication::Show(const Panel& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

void ScreenTimeOutManager::OnStart() { base::Use<platform::Device>().KeepAwake(true); }

}  // namespace shell
