// The one toast queue. It shows one text at a time, in order of arrival, and drops a text that is
// already waiting or on screen.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/singleton.h"
#include "records/admin_msg_data.h"

namespace shell {

class NotificationQueueManager : public engine::Singleton<NotificationQueueManager> {
 public:
  // The pause after each toast.
  static constexpr engine::Seconds MessageDelayTime = 1s;

  // A priority text goes next in line; it does not interrupt the toast on screen.
  void AddMessageToQueue(std::string message, bool isPriorityMessage = false);
  // One notice per friend at a time.
  void DisplayUserOnlineMessage(const records::AdminMsgData& data);
  // The usual answer to a request that failed with `error`.
  void DisplayDefaultErrorMessage(std::string_view error);
  // The toast on screen stays until its time is up.
  void ClearMessageQueue();
  // Whether that text has come to the front of the queue and is being shown.
  bool IsShowing(std::string_view message) const;
  // Whether that text is in line behind the one on screen, or has not come to the front yet.
  bool IsWaiting(std::string_view message) const;

 private:
  void ShowIfIdle();
  engine::Routine ShowMessages();

  // The first is the one on screen.
  std::vector<records::AdminMsgData> queue_;
  engine::RoutineSlot showing_;
};

}  // namespace shell
