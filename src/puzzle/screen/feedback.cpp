/*
 * Passes each call on to one of the shell's singletons, so that callers need only this small
 * header for the spinner, toasts, errors and the store.
 */
#include "puzzle/screen/feedback.h"

#include "base/log.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/launch/loading_manager.h"

namespace puzzle {

void ShowSpinner() { shell::LoadingManager::Instance().EnableLoading(); }

void HideSpinner() { shell::LoadingManager::Instance().DisableLoading(); }

void Toast(std::string message) {
  shell::NotificationQueueManager::Instance().AddMessageToQueue(std::move(message));
}

void ShowRequestError(const std::string& error) {
  base::LogError("A request failed: {}", error);
  HideSpinner();
  shell::NotificationQueueManager::Instance().DisplayDefaultErrorMessage(error);
}

void OpenStoreAtPaywall(std::string_view tab) {
  auto& canvas = shell::CommonCanvasManager::Instance();
  // Set first, so that the flag already holds while OnStoreButton runs.
  canvas.IsPaywallHit = true;
  canvas.OnStoreButton(tab);
}

}  // namespace puzzle
