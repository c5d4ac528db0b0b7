// Reminders that the device shows later, while the game is not in front.
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace platform {

struct Notification {
  int id = 0;
  std::chrono::seconds delay{};
  std::string title;
  std::string text;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  // Replaces a pending notification of the same id.
  virtual void Schedule(const Notification& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void SetBackgroundMode(bool in_background) = 0;
};

// A desktop game has nothing that outlives it to show a reminder: each request is a log line.
std::unique_ptr<LocalNotifications> MakeDesktopNotifications();

}  // namespace platform
