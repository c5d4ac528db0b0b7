// The alerts inbox, and the marks in the database that say which alerts the player has seen.
#include <algorithm>

#include "base/numbers.h"
#include "hub/main_app_impl.h"
#include "state/database/data_service.h"
#include "state/load_save_puzzle.h"

namespace hub {
namespace {

using records::Alert;
using records::AlertType;

Alert* FindAlert(const records::AlertList& inbox, AlertType type, const std::string& id) {
  const auto found = std::ranges::find_if(
      inbox, [&](const auto& alert) { return alert->Type == type && alert->AlertId == id; });
  return found == inbox.end() ? nullptr : found->get();
}

void Mark(const Alert& alert, bool seen) {
  PuzzleState().dataService->AddAlertInfo({.AlertId = alert.AlertId,
                                           .AlertType = std::string(base::NameOf(alert.Type)),
                                           .IsSeen = seen});
}

}  // namespace

void MainApp::Impl::ConnectAlerts() {
  Route(m_jabber.OnGetAlertSuccess, MSG_GET_ALERTS_SUCCESS, &Impl::HandleAlertSuccess);
  Route(m_jabber.OnGetAlertError, MSG_GET_ALERTS_ERROR, hub.OnGetAlertError);
  Route(m_jabber.OnAlertReceived, MSG_ALERT_RECEIVED, &Impl::HandleAlertReceived);
}

void MainApp::GetAlerts() {
  if (FailsOffline(impl_->m_jabber.OnGetAlertError)) return;
  impl_->m_jabber.GetAlerts();
}

void MainApp::Impl::HandleAlertSuccess(const records::AlertList& alerts) {
  hub.AvailableAlerts = alerts;
  hub.OnGetAlertSuccess.Raise(alerts);
}

void MainApp::Impl::HandleAlertReceived(const std::shared_ptr<Alert>& pushed) {
  Alert* held = FindAlert(hub.AvailableAlerts, pushed->Type, pushed->AlertId);
  if (!held) {
    hub.AvailableAlerts.push_back(
        std::make_shared<Alert>(Alert{.Type = pushed->Type,
                                      .AlertId = pushed->AlertId,
                                      .FriendId = pushed->FriendId,
                                      .Message = pushed->Message,
                                      .ClaimLifeCounter = pushed->ClaimLifeCounter}));
  } else if (pushed->Type == AlertType::ClaimLife) {
    held->ClaimLifeCounter = base::SaturatingAdd(held->ClaimLifeCounter, pushed->ClaimLifeCounter);
  }
  Mark(*pushed, /*seen=*/false);
  hub.OnMarkAlertsSeen.Raise();
  hub.OnAlertReceived.Raise(pushed);
}

void MainApp::Impl::AddChallengeResultAlert(const std::string& opponent_id,
                                            const records::ChallengeInfo& challenge) {
  auto& inbox = hub.AvailableAlerts;
  Alert alert{.Type = AlertType::ChallengeResult,
              .AlertId = opponent_id + challenge.PuzzleId,
              .FriendId = opponent_id,
              .Message = "Here is the result of your challenge.",
              .ResultType = challenge.ResultType};
  if (FindAlert(inbox, alert.Type, alert.AlertId)) return;
  // The server's own wording, when it has sent a result before.
  const auto earlier = std::ranges::find(inbox, alert.Type, &Alert::Type);
  if (earlier != inbox.end()) alert.Message = (*earlier)->Message;

  inbox.push_back(std::make_shared<Alert>(alert));
  Mark(alert, /*seen=*/false);
  hub.OnMarkAlertsSeen.Raise();
}

void MainApp::MarkAlertsSeen(bool from_result_screen, bool from_sent_challenge_screen) {
  if (from_result_screen || from_sent_challenge_screen) {
    const auto shown =
        from_result_screen ? AlertType::ChallengeResult : AlertType::ChallengeInProgress;
    for (const auto& alert : AvailableAlerts) {
      if (alert->Type == shown) Mark(*alert, /*seen=*/true);
    }
  }
  OnMarkAlertsSeen.Raise();
}

}  // namespace hub
