/*
 * Passes cancelled reminders and the app's pauses on to the device's notification service. Both
 * setters end in ClearNotifications, so their delay and texts go unused and only the id counts.
 */
#include "shell/services/local_notification_manager.h"

#include "base/service.h"
#include "platform/notifications.h"

namespace shell {

void LocalNotificationManager::SetLocalNotification(int, std::string_view, std::string_view,
                                                    int notificationId) {
  ClearNotifications(notificationId);
}

void LocalNotificationManager::SetLocalNotificationForIos(double, std::string_view,
                                                          std::string_view, int notificationId) {
  ClearNotifications(notificationId);
}

void LocalNotificationManager::ClearNotifications(int notificationId) {
  // Find is used so that a device without this service is simply passed over.
  if (auto* device = base::Find<platform::LocalNotifications>()) device->Cancel(notificationId);
}

void LocalNotificationManager::OnPause(bool paused) {
  if (auto* device = base::Find<platform::LocalNotifications>()) device->SetBackgroundMode(paused);
}

}  // namespace shell
