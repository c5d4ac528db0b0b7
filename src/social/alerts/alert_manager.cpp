#include "social/alerts/alert_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "challenges/log/challenge_tracking_ui_manager.h"
#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/request_feedback.h"
#include "shell/menu/callback_reference_manager.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/audio_manager.h"
#include "shell/services/puzzle_state.h"
#include "social/friend_row.h"
#include "social/lives/life_redeemer.h"
#include "state/database/data_service.h"

namespace social {
namespace {

using challenges::ChallengeTrackingUIManager;
using hub::Hub;
using records::Alert;
using records::AlertType;

void MarkSeen(const records::AlertList& alerts) {
  for (const auto& alert : alerts) {
    shell::PuzzleState().dataService->AddAlertInfo(
        {.AlertId = alert->AlertId,
         .AlertType = std::string(base::NameOf(alert->Type)),
         .IsSeen = true});
  }
  Hub().MarkAlertsSeen(false, false);
}

void LeaveForChallengeLog(void (ChallengeTrackingUIManager::*open_tab)()) {
  auto& canvas = shell::CommonCanvasManager::Instance();
  canvas.OnCloseButton(true);
  engine::Node& panel = *canvas.ChallengeTrackingPanel;
  panel.SetActive(true);
  canvas.PushObjectToStack(panel);
  (panel.Get<ChallengeTrackingUIManager>().*open_tab)();
}

}  // namespace

AlertManager& AlertManager::OfMenu() {
  return shell::CallbackReferenceManager::Instance().PanelAlert->Get<AlertManager>();
}

void AlertManager::OnEnable() {
  Listen(Hub().OnGetAlertSuccess, &AlertManager::OnListReceived);
  Listen(Hub().OnGetAlertError, [](const std::string& error) {
    base::LogWarning("inside HandleGetAlertError, error: {}", error);
    shell::HideSpinner();
  });
  Listen(Hub().OnGiveLifeSuccess, [this](const std::string& friend_id, bool /*accepted*/) {
    Settle(AlertType::GiveLife, friend_id);
  });
  Listen(Hub().OnGiveLifeError, shell::FailRequest);
  Listen(Hub().OnRedeemLifeSuccess, [this](const std::string& friend_id, int /*count*/) {
    Settle(AlertType::ClaimLife, friend_id);
  });
  Listen(Hub().OnRedeemLifeError, shell::FailRequest);
  Listen(Hub().OnAlertReceived, &AlertManager::OnAlertPushed);
  Listen(Hub().OnChallengeResultReceived, &AlertManager::OnChallengeResult);
  OnEmptyText->SetActive(false);
  GetAlertList();
}

void AlertManager::OnDisable() {
  alerts.clear();
  lSR->ClearCells();
  shell::HideSpinner();
}

void AlertManager::GetAlertList() {
  if (shell::ConnectivityHelper::Instance().IfNetworkError()) return;
  shell::ShowSpinner();
  Hub().GetAlerts();
}

std::shared_ptr<Alert> AlertManager::GetAlert(int index) const {
  return base::HasIndex(alerts, index) ? alerts[index] : nullptr;
}

void AlertManager::AnswerRequest(const std::string& friend_id, bool accepted) {
  shell::AudioManager::Instance().PlayButtonTapOpen();
  if (shell::ConnectivityHelper::Instance().IfNetworkError()) return;
  shell::ShowSpinner();
  Hub().GiveLife(friend_id, accepted);
}

void AlertManager::OnClaimLifeClick(const Alert& alert) {
  if (LifeRedeemer::Instance().Redeem(alert.FriendId, alert.ClaimLifeCounter,
                                      LifeRedeemer::Asker::kAlert)) {
    shell::ShowSpinner();
  }
}

void AlertManager::OpenResultPanel(const Alert& alert) {
  LeaveForChallengeLog(alert.ResultType == records::ChallengeResultType::WIN
                           ? &ChallengeTrackingUIManager::OpenWonChallengesPanel
                           : &ChallengeTrackingUIManager::OpenLostChallengesPanel);
}

void AlertManager::OnChallengeProgressOk() {
  LeaveForChallengeLog(&ChallengeTrackingUIManager::OpenSendChallengesPanel);
}

void AlertManager::OnListReceived(const records::AlertList& received) {
  shell::HideSpinner();
  alerts = received;
  RefillRows(*lSR, alerts.size());
  OnEmptyText->SetActive(alerts.empty());
  if (alerts.empty()) shell::PuzzleState().dataService->ClearAllAlertInfo();
  MarkSeen(alerts);
  shell::AnalyticsHelper::Instance().TrackEvent(shell::events::kAlertClicked, "Total Alerts in a/c",
                                                static_cast<int>(alerts.size()));
}

void AlertManager::OnAlertPushed(const std::shared_ptr<Alert>& pushed) {
  const auto held = Find(pushed->Type, &Alert::AlertId, pushed->AlertId);
  if (held == alerts.end()) {
    alerts.push_back(std::make_shared<Alert>(Alert{.Type = pushed->Type,
                                                   .AlertId = pushed->AlertId,
                                                   .FriendId = pushed->FriendId,
                                                   .Message = pushed->Message,
                                                   .ClaimLifeCounter = pushed->ClaimLifeCounter}));
  } else if (pushed->Type == AlertType::ClaimLife &&
             std::ranges::count(Hub().AvailableAlerts, *held) == 0) {
    // To a record that it shares with this list, the hub has added the new lives already.
    int& lives = (*held)->ClaimLifeCounter;
    lives = base::SaturatingAdd(lives, pushed->ClaimLifeCounter);
  }
  ShowChange();
  MarkSeen({pushed});
}

void AlertManager::OnChallengeResult(const std::shared_ptr<records::ChallengeInfo>& challenge) {
  if (!challenge || challenge->Challengers.empty()) return;
  const std::string& opponent = challenge->Challengers.front().FbId;
  Alert result{.Type = AlertType::ChallengeResult,
               .AlertId = opponent + challenge->PuzzleId,
               .FriendId = opponent,
               .Message = "Here is the result of your challenge.",
               .ResultType = challenge->ResultType};
  if (Find(result.Type, &Alert::AlertId, result.AlertId) != alerts.end()) return;
  const auto earlier = std::ranges::find(alerts, result.Type, &Alert::Type);
  if (earlier != alerts.end()) result.Message = (*earlier)->Message;
  alerts.push_back(std::make_shared<Alert>(std::move(result)));
  ShowChange();
  MarkSeen({alerts.back()});
}

void AlertManager::Settle(AlertType type, const std::string& friend_id) {
  shell::HideSpinner();
  const auto alert = Find(type, &Alert::FriendId, friend_id);
  if (alert == alerts.end()) return;
  int& lives = (*alert)->ClaimLifeCounter;
  if (lives > 0) --lives;
  if (type != AlertType::ClaimLife || lives <= 0) alerts.erase(alert);
  ShowChange();
}

records::AlertList::iterator AlertManager::Find(AlertType type, std::string Alert::*field,
                                                const std::string& value) {
  return std::ranges::find_if(
      alerts, [&](const auto& alert) { return alert->Type == type && *alert.*field == value; });
}

void AlertManager::ShowChange() {
  RefreshRows(*lSR, alerts.size());
  OnEmptyText->SetActive(alerts.empty());
}

}  // namespace social
