// The bridge to the device's reminders. Re-arming a reminder only withdraws the pending one: the
// game schedules none.
#pragma once

#include <string_view>

#include "shell/services/mono_singleton.h"

namespace shell {

class LocalNotificationManager : public MonoSingleton<LocalNotificationManager> {
 public:
  static constexpr std::string_view kNodeName = "LNM";

  static constexpr int kLivesFullId = 100;
  static constexpr int kChallengeEndingId = 101;
  static constexpr int kHintReminderId = 102;

  void SetLocalNotification(int delayInSeconds, std::string_view message, std::string_view title,
                            int notificationId);
  void SetLocalNotificationForIos(double delayInSeconds, std::string_view message,
                                  std::string_view title, int notificationId);
  void ClearNotifications(int notificationId);

 private:
  void OnPause(bool paused) override;
};

}  // namespace shell
