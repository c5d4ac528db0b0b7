/*
 * Switches the loading spinner and turns a failed request into a log line and a toast.
 */
#include "shell/canvas/request_feedback.h"

#include "base/log.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/launch/loading_manager.h"

namespace shell {

void ShowSpinner() { LoadingManager::Instance().EnableLoading(); }

void HideSpinner() {
  // Find may give null, and then there is no spinner left to hide.
  if (auto* spinner = LoadingManager::Find()) spinner->DisableLoading();
}

void ReportError(const std::string& error) {
  base::LogWarning("The request failed: {}", error);
  NotificationQueueManager::Instance().DisplayDefaultErrorMessage(error);
}

void FailRequest(const std::string& error) {
  HideSpinner();
  ReportError(error);
}

}  // namespace shell
