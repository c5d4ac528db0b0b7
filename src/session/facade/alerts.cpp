/*
 * Posts the alerts request; its outcome arrives later through two events.
 */
#include "requests/alerts/get_alerts_task.h"
#include "session/facade/send.h"

namespace session {

void VonskGameJabber::GetAlerts() {
  Send(&requests::GetAlertsTask::GetAlerts, OnGetAlertSuccess, OnGetAlertError);
}

}  // namespace session
