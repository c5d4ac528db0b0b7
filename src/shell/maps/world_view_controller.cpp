/*
 * Takes a world as locked when the stored progress has no level for it. The prompting check adds a
 * toast to the plain one.
 */
#include "shell/maps/world_view_controller.h"

#include "shell/canvas/notification_queue_manager.h"
#include "shell/maps/stored_progress.h"

namespace shell {

bool WorldViewController::CheckIfWorldIsLock(int index) const {
  if (!CheckIfWorldIsLockedWithoutPrompt(index)) return false;
  if (index > 0 && CheckIfWorldIsLockedWithoutPrompt(index - 1)) {
    NotificationQueueManager::Instance().AddMessageToQueue("Please clear previous world first.");
  }
  return true;
}

bool WorldViewController::CheckIfWorldIsLockedWithoutPrompt(int index) {
  // Only the presence of a value counts: a stored -1 means open.
  return !StoredLevel(index);
}

}  // namespace shell
