#include "social/alerts/alert_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "challenges/common.h"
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
    answering_.erase(friend_id);
    Settle(AlertType::GiveLife, friend_id);
  });
  Listen(Hub().OnGiveLifeError, [this](const std::string& error) {
    answering_.clear();
    shell::FailRequest(error);
  });
  // An answer that was under way went down with the old connection.
  Listen(Hub().OnLoginSuccess, [this] { answering_.clear(); });
  Listen(Hub().OnRedeemLifeSuccess, [this](const std::string& friend_id, int /*count*/) {
    Settle(AlertType::ClaimLife, friend_id);
  });
  Listen(Hub().OnRedeemLifeError, shell::FailRequest);
  Listen(Hub().OnAlertReceived, [this](const std::shared_ptr<Alert>& pushed) {
    TakeFromHub(pushed->Type, pushed->AlertId);
  });
  Listen(Hub().OnChallengeResultReceived, [this](const challenges::ChallengePtr& over) {
    TakeFromHub(AlertType::ChallengeResult, challenges::FirstOpponent(*over).FbId + over->PuzzleId);
  });
  OnEmptyText->SetActive(false);
  GetAlertList();
}

void AlertManager::OnDisable() {
  answering_.clear();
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
  if (!answering_.insert(friend_id).second) return;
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

void AlertManager::TakeFromHub(AlertType type, const std::string& alert_id) {
  const auto is_it = [&](const auto& alert) {
    return alert->Type == type && alert->AlertId == alert_id;
  };
  const auto kept = std::ranges::find_if(Hub().AvailableAlerts, is_it);
  if (kept == Hub().AvailableAlerts.end()) return;
  if (std::ranges::none_of(alerts, is_it)) alerts.push_back(*kept);
  ShowChange();
  MarkSeen({*kept});
}

void AlertManager::Settle(AlertType type, const std::string& friend_id) {
  shell::HideSpinner();
  const auto alert = std::ranges::find_if(
      alerts, [&](const auto& held) { return held->Type == type && held->FriendId == friend_id; });
  if (alert == alerts.end()) return;
  int& lives = (*alert)->ClaimLifeCounter;
  if (lives > 0) --lives;
  if (type != AlertType::ClaimLife || lives <= 0) alerts.erase(alert);
  ShowChange();
}

void AlertManager::ShowChange() {
  RefreshRows(*lSR, alerts.size());
  OnEmptyText->SetActive(alerts.empty());
}

}  // namespace social
