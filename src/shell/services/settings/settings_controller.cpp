/*
 * Fills in the settings screen each time it is enabled, and answers its buttons. The account part
 * follows the hub's current user, and the help pages open in the game's web view. The sound rows,
 * their sign and is_music_panel_open_ change together in ShowSoundRows, and OnUpdate restores that
 * agreement when something else has hidden the panel. Logging out takes two steps: Logout asks,
 * and LogoutCallback acts on the answer.
 */
#include "shell/services/settings/settings_controller.h"

#include <fmt/core.h>

#include "base/service.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "platform/links.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/quit_manager.h"
#include "shell/launch/bundles/asset_unload_helper.h"
#include "shell/launch/reset_manager.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/audio_manager.h"
#include "shell/services/puzzle_state.h"
#include "shell/services/web_view_manager.h"
#include "state/app_data.h"
#include "state/device/device_helper.h"
#include "state/util/util.h"

namespace shell {
namespace {

using records::LoginType;
using state::AppData;

// The sign is a plus while the rows are closed, and a minus while they are open.
constexpr ui::Vec2 kClosedSign{42, 42};
constexpr ui::Vec2 kOpenSign{42, 7};

bool NetworkRefuses() { return ConnectivityHelper::Instance().IfNetworkError(); }

// Nothing when nobody is signed in, and also when the user has no id.
std::optional<records::Jid> PlayerJid() {
  const auto& user = hub::Hub().CurrentUser();
  return user ? user->FriendJid() : std::nullopt;
}

LoginType PlayerLogin() { return state::Util::GetLoginType(PlayerJid()); }

// The first option clicked is reported a second time under an event of its own. The mark for that
// is kept in PuzzleState, which outlives the screen, so opening the settings again does not start
// a new count.
void ReportOption(std::string_view option) {
  constexpr char kKey[] = "Clicked option name";
  auto& analytics = AnalyticsHelper::Instance();
  analytics.TrackEvent(events::kSettingOptions, kKey, option);
  if (PuzzleState().SettingScreenFirstClick != 0) return;
  analytics.TrackEvent(events::kSettingFirstClick, kKey, option);
  PuzzleState().SetSettingScreenFirstClick();
}

void OpenWebView(std::string title, std::string url, std::string_view option) {
  AudioManager::Instance().PlayButtonTapOpen();
  WebViewManager::Open(std::move(title), std::move(url));
  ReportOption(option);
}

}  // namespace

void SettingsController::OnEnable() {
  const auto& user = hub::Hub().CurrentUser();
  // Never the stored guest id, which is that account's password.
  AccountId->SetText(user ? user->FriendId() : "");
  SetLoginPanel(hub::Hub().isGuestLoggedIn());
  CompanyName->SetText(AppData::COMPANY_NAME());
  Version->SetText("Version:" + state::DeviceHelper::GetApplicationVersion());
  CloseButton->SetActive(false);
  // Brings the rows, the sign and the flag into line, whatever was active in the scene before.
  DisableSoundSettingPanel();
}

// The back action hides SoundSettingPanel without telling this class, which leaves the flag true.
// Without this check the sign would stay a minus, and the next tap would close rows that are
// already hidden.
void SettingsController::OnUpdate() {
  const bool closed_by_back_action = is_music_panel_open_ && !SoundSettingPanel->ActiveSelf();
  if (closed_by_back_action) DisableSoundSettingPanel();
}

// A guest gets the button for editing the name in place of LoginParent. For an account, the label
// names the provider, and any type other than Facebook is shown as Google. FBLoginButton and
// LogoutButton are set only for an account; for a guest they stay as they were.
void SettingsController::SetLoginPanel(bool isGuestLoggedIn) {
  LoginParent->SetActive(!isGuestLoggedIn);
  EditGuestNameButton->SetActive(isGuestLoggedIn);
  if (isGuestLoggedIn) return LoginText->SetText("LOGIN");
  LoginText->SetText(PlayerLogin() == LoginType::FACEBOOK ? "FACEBOOK" : "GOOGLE");
  FBLoginButton->SetActive(false);
  LogoutButton->SetActive(true);
}

void SettingsController::OpenMusicAndEffectPanel() {
  auto& audio = AudioManager::Instance();
  // Chosen by the state before the flip: open rows are about to close, so they get the closing
  // sound.
  audio.PlayEffect(is_music_panel_open_ ? audio.ButtonTapClose : audio.ButtonTapOpen);
  ShowSoundRows(!is_music_panel_open_);
  ReportOption("Sound settings");
}

// The only place that changes the flag after construction. Anything that opens or closes the rows
// for good has to go through here.
void SettingsController::ShowSoundRows(bool open) {
  is_music_panel_open_ = open;
  for (const Part& part :
       {SoundSettingPanel, MusicSettingPanel, EffectSettingPanel, SoundSettingImage}) {
    part->SetActive(open);
  }
  SoundSettingButton->SetSprite(open ? SoundSettingOpenSprite : SoundSettingCloseSprite);
  // The plus is 42 by 42 and the minus 42 by 7, so the size must change with the sprite, or one
  // sign would be drawn in the other's shape.
  SoundSettingButton->rect().size = open ? kOpenSign : kClosedSign;
}

// While the rows are open the highlight belongs to ShowSoundRows, and lifting the finger must not
// put it out.
void SettingsController::HighlightWhileClosed(bool lit) {
  if (!is_music_panel_open_) SoundSettingImage->SetActive(lit);
}

void SettingsController::OpenTutorial() {
  OpenWebView("How To Play", AppData::TUTORIAL_URL, "See tutorial");
}

void SettingsController::OnFAQ() {
  if (!NetworkRefuses()) OpenWebView("F.A.Q", AppData::FAQ_URL, "F.A.Q");
}

void SettingsController::OnLegal() {
  if (!NetworkRefuses()) OpenWebView("Legal/Privacy", AppData::LEGAL_URL, "Legal/Privacy");
}

void SettingsController::OnTnC() {
  if (!NetworkRefuses()) OpenWebView("Terms & Condition", AppData::TnC_URL, "Legal/Privacy");
}

void SettingsController::OpenHelpAndSupport() {
  AudioManager::Instance().PlayButtonTapOpen();
  SendEmail();
  ReportOption("Help and support");
}

void SettingsController::SendEmail() {
  const LoginType login = PlayerLogin();
  // The block at the top tells support which account and version the mail is about. Without an id,
  // an empty Jid stands in and the line is still written.
  const std::string body = fmt::format(
      "********** DO NOT DELETE************* \r\n User id : {}\r\n Login: {}\r\n Version: {}"
      "\r\n ******************************************** \r\n\r\n\r\n",
      PlayerJid().value_or(records::Jid()).Node(),
      login == LoginType::GUEST      ? "Guest"
      : login == LoginType::FACEBOOK ? "Facebook"
                                     : "Google",
      state::DeviceHelper::GetApplicationVersion());
  // The subject and body contain spaces and line breaks, which cannot stand in a mailto address as
  // they are, so both are escaped.
  base::Use<platform::LinkOpener>().Open(
      fmt::format("mailto:{}?subject={}&body={}", AppData::SUPPORT_URL, MyEscapeURL("TAZU Support"),
                  MyEscapeURL(body)));
}

std::string SettingsController::MyEscapeURL(std::string_view text) {
  return base::PercentEncode(text);
}

void SettingsController::EditGuestName() {
  CommonCanvasManager::Instance().OpenEditGuestNamePanel();
}

void SettingsController::Logout() {
  if (NetworkRefuses()) return;
  CommonCanvasManager::Instance().ConfirmDialog().ShowCustomMessage(
      "LOGOUT", "Are You Sure you want to logout.", LogoutCallback);
  // Counts the click, whatever the player then answers. A logout that goes through has its own
  // event in LogoutCallback.
  ReportOption("Logout");
}

void SettingsController::LogoutCallback(bool result) {
  // The network is asked about again, since it may have been lost while the dialog was open.
  if (NetworkRefuses() || !result) return;
  // Read before LogOut, because the current user it depends on may be gone afterwards.
  const bool google = PlayerLogin() == LoginType::GOOGLE;
  LogOut();
  AssetUnloadHelper::Instance().UnloadUnusedAsset(0);
  AnalyticsHelper::Instance().TrackEvent(google ? events::kLogoutGoogle : events::kLogoutFacebook);
}

}  // namespace shell
