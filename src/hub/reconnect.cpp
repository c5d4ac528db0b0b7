// What follows the end of a connection: another try, offline play, or the login panel.
#include "base/log.h"
#include "base/numbers.h"
#include "hub/main_app_impl.h"
#include "platform/preferences.h"
#include "platform/reachability.h"
#include "records/menu_state.h"
#include "session/vcard_manager.h"
#include "state/app_data.h"
#include "state/app_settings.h"
#include "state/device/device_helper.h"
#include "state/load_save_puzzle.h"
#include "state/util/const.h"
#include "state/util/util.h"

namespace hub {
namespace {

using session::LoggedOutEventArgs;
using state::AppSettings;
using state::DeviceNetworkInformation;
using xmpp::XmppError;

constexpr char kSignedInElsewhere[] = "User has signed in from other location";
constexpr int kRetriesBeforeOfflinePlay = 3;
constexpr auto kMaintenanceCheckTimeout = 5s;

void ResetPlayerState() {
  PuzzleState().Reset();
  Tell(&ScreenResetPort::ResetOnLogout);
}

}  // namespace

void MainApp::Impl::ConnectReconnect() {
  Route(m_jabber.LoggedOut, MSG_LOGGEDOUT, &Impl::HandleLoggedOut);
  Route(m_loginRetryTimer.Elapsed, MSG_TRY_LOGIN, &Impl::TryLogin);
  subscriptions += base::Use<platform::Reachability>().Changed.Subscribe(
      [this](bool reachable) { hub.OnNetworkChange(reachable ? "true" : "false"); });
}

void MainApp::DoLogout(bool actual_logout) {
  if (actual_logout && IsFacebookLoggedIn()) AppSettings::clearFbLoginCredentials();
  if (actual_logout && IsGoogleLoggedIn()) {
    AppSettings::ClearGoogleLoginCredentials();
    base::LogInfo("Signing Out GPGS");
  }
  // A connection that has already dropped says nothing more, so what its drop set going would
  // sign the player back in, or take the login panel down for offline play.
  if (actual_logout) {
    impl_->m_loginRetryTimer.Stop();
    impl_->maintenance_check.Stop();
  }
  impl_->m_jabber.DoLogout(actual_logout);
}

void MainApp::StartSinglePing() { impl_->m_jabber.StartSinglePing(); }

void MainApp::Impl::HandleLoggedOut(const LoggedOutEventArgs& close) {
  const bool was_logged_in = std::exchange(hub.isUserLoggedIn, false);
  // Whatever the spinner was waiting for will not come now.
  if (was_logged_in) Tell(&SpinnerPort::DisableLoading);
  m_isLoggingIn = false;
  session::VCardManager::Clear();
  hub.FriendStore.ClearStore();
  ForgetCardTableAtLogout();
  m_loginRetryTimer.Stop();

  // A logout that a new login has overtaken finds the flag reset, but is no drop all the same.
  if (close.player_logged_out || m_jabber.GetDoLogout()) {
    m_jabber.SetDoLogout(false);
    // The name outlives a drop: offline, the player's pending levels still show their creator.
    if (hub.CurrentUser()) hub.CurrentUser()->SetFriendName("");
    EndSession(close, was_logged_in);
  } else if (close.checkMaintainance && DeviceNetworkInformation::IsNetworkAvailable()) {
    hub.Restart(maintenance_check, CheckMaintenance());
    return;  // Its answer leads here again.
  } else {
    StartRetryTimer();
    if (auto* table = base::Find<TableControllerPort>()) {
      table->HandleLoggedOut();
    } else {
      hub.ShowMainPage();
    }
  }
  hub.OnUserLogout.Raise();
}

// The session has given up, or was told to. A refused login is tried again all the same, at the
// timer's pace, since that is also the road to offline play.
void MainApp::Impl::EndSession(const LoggedOutEventArgs& close, bool was_logged_in) {
  switch (close.error) {
    case XmppError::ERROR_STREAM:
      // Only a session can be replaced; said to a login, it is one more way to refuse it.
      if (close.subcode == LoggedOutEventArgs::kReplacedByNewConnection && was_logged_in) {
        HandleSignedInElsewhere();
        break;
      }
      base::LogWarning(
          "Unable to connect or disconnect from the server. Check your connection settings.");
      StartRetryTimer();
      break;
    case XmppError::ERROR_VERSION:
      base::LogWarning("This version of Jabber running on the remote sever is not supported");
      StartRetryTimer();
      break;
    case XmppError::ERROR_UNAUTHORIZED:
    case XmppError::ERROR_TLS:
      StartRetryTimer();
      break;
    case XmppError::ERROR_AUTH:
      base::LogWarning("Failed During Auth");
      break;
    default:
      break;
  }
}

void MainApp::Impl::HandleSignedInElsewhere() {
  base::LogWarning(kSignedInElsewhere);
  base::Use<platform::Preferences>().SetInt(state::Const::LOAD_PANEL, state::Const::PANEL_LOGIN);
  if (hub.isGuestLoggedIn()) {
    // Two copies of one guest would replace each other at once, for ever: the next login waits
    // for the timer, as after a refusal.
    hub.DoLogout(true);
    return StartRetryTimer();
  }
  if (IsMainSceneActive()) {
    if (PuzzleState().currentScene == records::CurrentScene::Play) {
      Tell(&SceneSwitcherPort::SwitchToMenuScene, false);
    }
    hub.ResetUser();
  } else {
    ResetPlayerState();
    hub.DoLogout(true);
    state::QueueToast(kSignedInElsewhere);
  }
  hub.ShowLoginPage();
}

void MainApp::ResetUser() {
  ResetPlayerState();
  DoLogout(true);
  Tell(&MenuPort::ChangeMenuState, records::MenuState::LogIn);
  state::QueueToast(kSignedInElsewhere);
}

engine::Routine MainApp::Impl::CheckMaintenance() {
  platform::HttpResponse answer;
  co_await Download(state::AppData::MAINTENANCE_CHECK_LINK(), answer,
                    {.timeout = kMaintenanceCheckTimeout});
  OnMaintainanceModeChecked(answer.body == "true");
}

void MainApp::Impl::OnMaintainanceModeChecked(bool in_maintenance) {
  if (in_maintenance) m_jabber.SetDoLogout(true);
  HandleLoggedOut({.error = XmppError::ERROR_NONE, .subcode = -1});
  if (!in_maintenance) return;
  // No retry follows, so nothing else would take the login panel down.
  if (IsOnLoginPanel()) hub.OfflineLoggedIn();
  hub.OnInMaintainanceMode.Raise();
}

void MainApp::Impl::StartRetryTimer() {
  m_loginRetryTimer.Start();
  retry_due = base::Monotonic() + kRetryInterval;
}

bool MainApp::IsRetryingLogin() const { return impl_->m_loginRetryTimer.IsStarted(); }

bool MainApp::Impl::IsRetryDue() const {
  return hub.IsRetryingLogin() && base::Monotonic() >= retry_due;
}

// One tick, one attempt: only the next failure starts the timer again.
void MainApp::Impl::TryLogin() {
  // Ticks pile up while the game is paused, and all but the first find the timer stopped.
  if (!hub.IsRetryingLogin()) return;
  m_loginRetryTimer.Stop();
  if (retryLoginCount < kRetriesBeforeOfflinePlay) {
    ++retryLoginCount;
  } else {
    retryLoginCount = 0;
    if (!hub.IsLoggedIn()) hub.OfflineLoggedIn();
  }
  hub.DoLogin();
}

void MainApp::setIsWaitingForNetwork(bool waiting) { impl_->isWaitingForNetwork_ = waiting; }

void MainApp::OnNetworkChange(std::string_view available) {
  if (available == impl_->networkAvailabelCheckString) return;
  impl_->networkAvailabelCheckString = available;
  base::LogInfo("Network available: {}", available);
  const bool connected = base::ParseBool(available).value_or(false);
  DeviceNetworkInformation::SetIsNetworkAvailable(state::Util::IsNetworkAvailable());

  OnNetworkStateChange.Raise(connected);
  if (connected) {
    impl_->LogInAgain();
  } else {
    DoLogout(false);
  }
  Tell(&NetworkViewPort::OnNetworkChange, connected);
}

void MainApp::Impl::LogInAgain() {
  if (!hub.CurrentUser()) return;
  if (hub.IsFacebookLoggedIn() && !AppSettings::FacebookAccessToken.Get().empty()) {
    Tell(&ApplicationPort::checkLogin);
  } else if (!m_config.User.empty() && !m_config.Pass.empty()) {
    hub.DoLogin();
  }
}

}  // namespace hub
