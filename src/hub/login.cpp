// Signing in: online, with the requests that follow it, or offline from the saved player.
#include "base/log.h"
#include "engine/scene/scenes.h"
#include "hub/guest.h"
#include "hub/main_app_impl.h"
#include "platform/preferences.h"
#include "records/menu_state.h"
#include "session/vcard_manager.h"
#include "state/app_data.h"
#include "state/app_settings.h"
#include "state/device/device_helper.h"
#include "state/files/serializer.h"
#include "state/load_save_puzzle.h"
#include "state/util/app_rater.h"
#include "state/util/const.h"
#include "state/util/util.h"

namespace hub {
namespace {

using records::LoginType;
using state::AppData;
using state::AppSettings;
using state::DeviceHelper;
using xmpp::XmppState;

// Signs the player in, over the connection or from what the device has saved. Online, a login
// method puts the account's user, password and host into m_config and DoLogin starts the
// connection; HandleLoggedIn then builds the current user, merges the saved progress and sends the
// opening requests through GreetServer. OfflineLoggedIn builds the user from the saved file, or as
// this device's guest, and opens the world map itself. Both ways end by saving the user, which is
// what the next offline start reads.
constexpr char kOfflineResource[] = "TAZU";
constexpr int kLogoSceneIndex = 0;

std::shared_ptr<records::CurrentUser> MakeUser(std::string name, std::string id,
                                               std::string_view jid) {
  return std::make_shared<records::CurrentUser>(records::Gender::Unknown, std::move(name),
                                                std::move(id), jid);
}

// Until the friend list names the player again, the name and picture saved for that account stand:
// a list too large to read leaves neither blank on the header, nor saves them blank.
void KeepSavedLook(records::CurrentUser& user) {
  const auto saved =
      state::Serializer::Load<state::SerializedCurrentUser>(AppData::CURRENT_USER_DATA_PATH());
  // With no file, or one of another account, the user keeps the blank name it was made with.
  if (!saved || saved->FriendId != user.FriendId()) return;
  user.SetFriendName(saved->FriendName);
  user.SetAvatarImage(saved->AvtarImage);
}

}  // namespace

void MainApp::Impl::ConnectLogin() {
  Route(m_jabber.LoggedIn, MSG_LOGGEDIN, &Impl::HandleLoggedIn);
  Route(m_jabber.StateChange, MSG_STATE_CHANGE, &Impl::HandleStateChange);
}

XmppState MainApp::GetJabberState() const { return impl_->m_jabber.GetJabberState(); }

bool MainApp::IsLoggedIn() const { return GetJabberState() == XmppState::STATE_OPEN; }

// A connection still being made is neither logged out nor logged in, so this is not the opposite
// of IsLoggedIn.
bool MainApp::isLoggedOut() const {
  const XmppState state = GetJabberState();
  return state == XmppState::STATE_NONE || state == XmppState::STATE_CLOSED;
}

// Between closed and open the answer is true. While logged out the chosen host alone decides: a
// closed connection gives true with the guest host in m_config and false with the Google one.
bool MainApp::IsLoggingIn() const {
  return isLoggedOut() ? impl_->m_config.Host == AppData::HOST_GUEST() : !IsLoggedIn();
}

std::optional<records::Jid> MainApp::MyId() const {
  return IsLoggedIn() ? impl_->m_jabber.GetMyJid() : std::nullopt;
}

// False for everyone while the connection is not open, the player's own id included. The bare
// comparison leaves out the resource, so the same account on another device matches.
bool MainApp::IsMyId(const std::optional<records::Jid>& jid) const {
  const auto mine = MyId();
  return mine && jid && mine->BareEquals(*jid);
}

// The address must go to both places: ShowServer reads the one in m_config, while the connection
// holds its own.
void MainApp::SetServer(const std::string& host, std::uint16_t port) {
  const auto address = xmpp::TalkSocketAddress::CreateTalkSocketAddress(host, port);
  impl_->m_config.Server = address;
  impl_->m_jabber.SetServer(address);
  AppSettings::PreviousServer.Set(host);
  AppSettings::PreviousPort.Set(port);
}

void MainApp::ShowServer() {
  const std::string address = impl_->m_config.Server->ToString();
  getAppDelegate().showMessageNotification(address);
  base::LogInfo("{}", address);
}

void MainApp::doLoginAsGuest(std::string name, std::string picture_file) {
  // Set before the login starts, since GreetServer calls SetGuestUserVCardInfo for a guest as soon
  // as the answer is handled.
  impl_->guestAvatarData_.emplace(std::move(name), std::move(picture_file));
  doLoginAsGuest();
}

void MainApp::doLoginAsGuest() {
  const std::string guest_id = AppSettings::GuestId.Get();
  // DoLogin checks the state too, but only after UseGuestCredentials would have cleared the
  // Facebook and Google credentials and overwritten the account of a session in progress.
  if (!isLoggedOut() || guest_id.empty()) return;
  impl_->UseGuestCredentials(guest_id);
  DoLogin();
}

void MainApp::Impl::UseGuestCredentials(const std::string& guest_id) {
  AppSettings::clearFbLoginCredentials();
  AppSettings::ClearGoogleLoginCredentials();
  m_config.User = DeviceHelper::CalculateMD5Hash(guest_id);
  m_config.Pass = guest_id;
  m_config.Host = AppData::HOST_GUEST();
}

void MainApp::DoLoginAsGoogle() {
  impl_->m_config.User = DeviceHelper::CalculateMD5Hash(AppSettings::GoogleAccountId.Get());
  impl_->m_config.Pass = AppSettings::GoogleAccessToken.Get();
  impl_->m_config.Host = AppData::HOST_GOOGLE();
  DoLogin();
}

// Must come before DoLoginAsFacebook, which sets the user and password but not the host. Without
// it the login would go out with the host of whichever account was chosen last.
void MainApp::SetLoggingInAsFacebook() { impl_->m_config.Host = AppData::HOST_FACEBOOK(); }

void MainApp::DoLoginAsFacebook() {
  impl_->m_config.User = std::string(state::JidTOidConvertor::FACEBOOK_ID_PREFIX) +
                         AppSettings::FacebookAccountId.Get();
  impl_->m_config.Pass = AppSettings::FacebookAccessToken.Get();
  DoLogin();
}

void MainApp::DoLogin() {
  // The flag covers the time in which a login has been asked for but the state may still read as
  // closed. HandleLoggedIn and StartAfresh clear it.
  if (!isLoggedOut() || impl_->m_isLoggingIn) return;
  if (!state::DeviceNetworkInformation::IsNetworkAvailable()) return;
  // A late answer to it would end the session that begins here.
  impl_->maintenance_check.Stop();
  impl_->m_isLoggingIn = true;
  impl_->m_jabber.DoLogin();
}

void MainApp::Impl::HandleStateChange() { hub.OnJabberStateChange.Raise(hub.GetJabberState()); }

void MainApp::Impl::HandleLoggedIn(const records::Jid& granted) {
  m_isLoggingIn = false;
  // UpdateLocalPuzzles asks for a missing level file only once while this is set, so each login
  // gives it one more try.
  missing_level_set_requested = false;
  progress_heard_since_login = false;
  // A run takes the editors' choice only once, so one that it already holds will not change.
  levels_known_since_login = HasEditorsPuzzles();
  progress_awaiting_levels.clear();
  ClearToasts();
  friend_list_cut_short = false;
  // A player without an id would be saved over the real one.
  const records::Jid jid = granted.Node().empty()
                               ? records::Jid(m_config.User, m_config.Host, m_config.Resource)
                               : granted;
  auto user = MakeUser("", jid.Node(), jid.Str());
  KeepSavedLook(*user);
  // The user must be in place before the steps below: RestoreGuestName writes to it, and
  // GreetServer reads its id.
  hub.SetCurrentUser(std::move(user));
  MergeSavedProgress();
  RestoreGuestName();
  session::VCardManager::Clear();
  // An empty setting means no login yet, so later logins leave the first time as it is.
  if (AppSettings::FirstLoggedInTime.Get().empty()) {
    AppSettings::FirstLoggedInTime.Set(base::FormatStamp(base::Now()));
  }
  Tell(&SpinnerPort::DisableLoading);
  Tell(&state::HeaderPort::AssignCurrentUser, "HandleLoggedIn");
  state::AppRater::onAppLaunched();
  state::NumberFormatter::SetLocale();

  // Listeners of OnLoginSuccess run after these requests have been made, and before isUserLoggedIn
  // is set below.
  GreetServer();
  hub.OnLoginSuccess.Raise();
  hub.isUserLoggedIn = true;
  hub.SerializeAndSaveCurrentUser();
  // What the open table asked while there was no connection goes now.
  m_appDelegate->OnConnectionOpened();
}

// What every login sends, in the order the server expects.
void MainApp::Impl::GreetServer() {
  hub.SetPushToken();
  switch (UserLoginType()) {
    case LoginType::GUEST:
      hub.SetGuestUserVCardInfo();
      break;
    case LoginType::FACEBOOK:
      hub.getLeaderBoard();
      hub.SyncGivenUpChallenges();
      hub.GetAlerts();
      break;
    case LoginType::GOOGLE:
      hub.GetAchievementsList();
      break;
  }
  hub.GetGameStuff();
  hub.GetAchievementsList();
  hub.SyncSavedCreatedPuzzles();
  hub.GetCurrentUserInfo(hub.CurrentUser()->FriendId());
  hub.GetPlayerProgressForLevelScreen();
  hub.GetEditorsPuzzles(
      {.Type = std::string(base::NameOf(records::PuzzleType::EDITORSCHOICE)), .World = "0"});
  // A key that differs from the held one makes its handler fetch the whole set; the same key only
  // applies the saved file.
  hub.GetCurrentLevelSetHash();
}

void MainApp::Impl::RestoreGuestName() {
  if (!hub.isGuestLoggedIn()) return;
  hub.CurrentUser()->SetGuestDisplayName(
      base::Use<platform::Preferences>().GetString(kGuestNameKey));
}

// The order matters: the user comes first, since the later steps write to it, then the editors'
// levels, the progress, and last the scene.
void MainApp::OfflineLoggedIn() {
  base::Use<platform::Preferences>().SetString(kPlayerNameKey, DeviceGuestName());
  impl_->RestoreOfflineUser();
  impl_->RestoreGuestName();
  if (isGuestLoggedIn()) {
    impl_->guestAvatarData_.emplace(DeviceGuestName(), GuestPicturePath());
    SetGuestUserVCardInfo();
  }

  // A world's levels, the editors' choice among them, bound the progress read.
  LoadSavedEditorsPuzzles();
  impl_->MergeSavedProgress();
  // Checked only after the merge, when no progress means that nothing was saved either. A new
  // player then starts with world 0 open.
  if (m_currentUser->Progress()->empty()) impl_->OpenWorld(0);
  if (auto* lives = base::Find<state::LivesPort>())
    m_currentUser->SetMaxLives(lives->GetMaxLives());

  impl_->ApplyHeldLevelSet();

  // Online, the answer to GetEditorsPuzzles opens the map. No such answer comes here.
  ChangeScene();
  Tell(&state::LivesPort::InitTimer);
  Tell(&state::HeaderPort::AssignCurrentUser, "HandleLoggedIn");
  SerializeAndSaveCurrentUser();
}

void MainApp::Impl::RestoreOfflineUser() {
  auto saved =
      state::Serializer::Load<state::SerializedCurrentUser>(AppData::CURRENT_USER_DATA_PATH());
  // A guest is its device's: one saved under another device id is not this player.
  if (saved && saved->ConfigHost == AppData::HOST_GUEST() &&
      saved->ConfigUserId != DeviceGuestUserId()) {
    base::LogInfo("The saved guest belongs to another device");
    saved.reset();
  }
  // Without its password a saved account could never go online again.
  if (saved && !saved->ConfigPass.empty()) {
    m_config.User = saved->ConfigUserId;
    m_config.Pass = saved->ConfigPass;
    m_config.Host = saved->ConfigHost;
  } else {
    UseGuestCredentials(DeviceGuestId());
  }

  // Separate from the choice above: a saved account without a password still gives its name, id
  // and picture here, while m_config holds the guest's credentials.
  if (saved) {
    hub.SetCurrentUser(MakeUser(saved->FriendName, saved->FriendId, saved->FriendJid));
    hub.CurrentUser()->SetAvatarImage(saved->AvtarImage);
  } else {
    // UseGuestCredentials has filled m_config by now, so the new player's id is the hash of the
    // device's guest id, as it would be online.
    const records::Jid jid(m_config.User, m_config.Host, kOfflineResource);
    hub.SetCurrentUser(MakeUser(DeviceGuestName(), jid.Node(), jid.Str()));
  }
}

// ChangeScene and OpenWorldMap both rely on this. Without a menu the answer is false, and the
// menu's state counts only while its scene is the active one.
bool IsOnLoginPanel() {
  const auto* menu = base::Find<MenuPort>();
  return menu && IsMainSceneActive() && PuzzleState().currentScene == records::CurrentScene::Menu &&
         menu->CurrentMenuState() == records::MenuState::LogIn;
}

bool IsMainSceneActive() { return engine::Scenes().ActiveName() == "MenuN"; }

// The menu moves on only from the login panel, but the event is raised in either case.
void MainApp::ChangeScene() {
  if (IsOnLoginPanel()) Tell(&MenuPort::ChangeMenuState, records::MenuState::SelectWorld);
  OnOpenSceneSuccess.Raise();
}

void MainApp::ShowLoginPage() { Tell(&ApplicationPort::showLoginPanel); }

void MainApp::ShowMainPage() {
  // From the logo scene the panel is shown at once. From any other, the choice is left in the
  // preferences under LOAD_PANEL.
  if (engine::Scenes().ActiveIndex() == kLogoSceneIndex) {
    Tell(&ApplicationPort::showLoadingPanel);
  } else {
    base::Use<platform::Preferences>().SetInt(state::Const::LOAD_PANEL,
                                              state::Const::PANEL_LOADING);
  }
}

void MainApp::SetPushToken() {
  if (!IsLoggedIn()) return;
  const bool wanted = AppSettings::PushNotificationOn.Get();
  // With notifications switched off an empty token is sent, not nothing, so the server hears of
  // the change.
  impl_->m_jabber.SetPushToken(wanted ? AppSettings::PushToken.Get() : "");
}

void MainApp::ChangePushNotificationSetting(bool on) {
  // Stored first, because SetPushToken reads the setting back. Changed while offline, it reaches
  // the server at the next login, through GreetServer.
  AppSettings::PushNotificationOn.Set(on);
  SetPushToken();
}

}  // namespace hub
