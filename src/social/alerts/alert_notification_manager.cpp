#include "social/alerts/alert_notification_manager.h"

#include <algorithm>

#include "hub/main_app.h"
#include "shell/services/puzzle_state.h"
#include "shell/widgets/count_badge.h"
#include "state/database/data_service.h"

namespace social {
namespace {

using hub::Hub;

bool IsUnseen(const std::shared_ptr<records::Alert>& alert) {
  const auto mark = shell::PuzzleState().dataService->GetAlertInfo(alert->AlertId);
  return !mark || !mark->IsSeen;
}

}  // namespace

void AlertNotificationManager::OnEnable() {
  const auto recount = [this] { CheckAlertCount(); };
  Listen(Hub().OnGiveLifeSuccess, recount);
  Listen(Hub().OnAlertReceived, recount);
  Listen(Hub().OnGetAlertError, recount);
  Listen(Hub().OnGetAlertSuccess, recount);
  Listen(Hub().OnMarkAlertsSeen, recount);
  CheckAlertCount();
}

void AlertNotificationManager::CheckAlertCount() {
  const auto count =
      Hub().IsFacebookLoggedIn() ? std::ranges::count_if(Hub().AvailableAlerts, IsUnseen) : 0;
  shell::ShowCount(*NotificationCount, count);
}

}  // namespace social
