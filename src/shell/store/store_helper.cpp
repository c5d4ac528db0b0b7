/*
 * Sends success and failure texts down the same path into the notification queue, without their
 * title, and closes the front panel with its sound once a message box is answered, be it yes or
 * no.
 */
#include "shell/store/store_helper.h"

#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/notification_queue_manager.h"

namespace shell {

void StoreHelper::SuccessMessage(std::string_view /*title*/, std::string message) {
  NotificationQueueManager::Instance().AddMessageToQueue(std::move(message),
                                                         /*isPriorityMessage=*/true);
}

void StoreHelper::FailureMessage(std::string_view title, std::string message) {
  SuccessMessage(title, std::move(message));
}

void StoreHelper::MessageBoxCallback(bool /*result*/) {
  CommonCanvasManager::Instance().ClosePanel(/*playCloseSound=*/true);
}

}  // namespace shell
