/*
 * Stands in for device reminders on a desktop by writing each request to the log, with no state
 * kept between calls.
 */
#include "platform/notifications.h"

#include "base/log.h"

namespace platform {
namespace {

class LoggedNotifications : public LocalNotifications {
 public:
  void Schedule(const Notification& notification) override {
    // The delay is only printed, in seconds; no timer starts, so Cancel has nothing to look up.
    base::LogInfo("Notification {} in {} s: {}: {}", notification.id, notification.delay.count(),
                  notification.title, notification.text);
  }

  void Cancel(int id) override { base::LogInfo("Notification {} cancelled", id); }

  void SetBackgroundMode(bool in_background) override {
    base::LogInfo("Notifications: the game is in the {}",
                  in_background ? "background" : "foreground");
  }
};

}  // namespace

std::unique_ptr<LocalNotifications> MakeDesktopNotifications() {
  return std::make_unique<LoggedNotifications>();
}

}  // namespace platform
