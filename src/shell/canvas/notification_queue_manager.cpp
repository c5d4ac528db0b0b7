/*
 * Feeds queued items to the message box from a single routine. Adding an item starts that routine
 * if it is idle. The routine shows the front item, waits, and only then erases it, so the
 * duplicate checks also see the toast on screen.
 */
#include "shell/canvas/notification_queue_manager.h"

#include <algorithm>

#include "base/text.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/message_box_controller.h"

namespace shell {

using records::AdminMsgData;

void NotificationQueueManager::AddMessageToQueue(std::string message, bool isPriorityMessage) {
  if (std::ranges::count(queue_, message, &AdminMsgData::Message) > 0) return;

  AdminMsgData toast;
  toast.Message = std::move(message);
  toast.MsgTypeEnum = AdminMsgData::MessageType::DEFAULT;
  // While a toast is showing, index 0 is taken and a priority text P goes in at 1: A, B becomes A,
  // P, B. A second one, Q, then gives A, Q, P, B.
  const auto next_in_line = queue_.begin() + (showing_.Running() && !queue_.empty() ? 1 : 0);
  queue_.insert(isPriorityMessage ? next_in_line : queue_.end(), std::move(toast));
  ShowIfIdle();
}

void NotificationQueueManager::DisplayUserOnlineMessage(const AdminMsgData& data) {
  // Matches on the friend alone, so an offline notice is dropped while an online one for the same
  // friend is queued.
  if (std::ranges::count(queue_, data.FbId, &AdminMsgData::FbId) > 0) return;
  queue_.push_back(data);
  ShowIfIdle();
}

void NotificationQueueManager::DisplayDefaultErrorMessage(std::string_view error) {
  AddMessageToQueue(base::EqualsIgnoreCase(error, "timeout")
                        ? "Please Check you internet/wifi connection."
                        : "Something went wrong :(");
}

void NotificationQueueManager::ClearMessageQueue() {
  showing_.Stop();
  queue_.clear();
}

bool NotificationQueueManager::IsShowing(std::string_view message) const {
  return showing_.Running() && !queue_.empty() && queue_.front().Message == message;
}

bool NotificationQueueManager::IsWaiting(std::string_view message) const {
  return std::ranges::count(queue_, message, &AdminMsgData::Message) > 0 && !IsShowing(message);
}

void NotificationQueueManager::ShowIfIdle() {
  if (!showing_.Running() && Running()) Restart(showing_, ShowMessages());
}

engine::Routine NotificationQueueManager::ShowMessages() {
  using enum AdminMsgData::MessageType;
  while (!queue_.empty()) {
    auto& box = CommonCanvasManager::Instance().MessageBox();
    const AdminMsgData item = queue_.front();
    if (item.MsgTypeEnum == USER_ONLINE || item.MsgTypeEnum == USER_OFFLINE) {
      box.ShowUserIsOnlineMessage(item);
    } else {
      box.ShowSuccessMessage({}, item.Message);
    }
    // With the box's default of 2.5 s and the 1 s pause, each item takes 3.5 s.
    co_await engine::Wait(box.DisplayTime + MessageDelayTime);
    // Erasing from an empty vector is undefined, hence the second check after the wait.
    if (!queue_.empty()) queue_.erase(queue_.begin());
  }
}

}  // namespace shell
