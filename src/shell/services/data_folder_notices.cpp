/*
 * Tells the player, through the toast queue, what went wrong with the saved data. Notices stay
 * with the platform until a menu has opened and a queue exists; they are then moved to a list of
 * their own and offered every frame until their text is seen on screen.
 */
#include "shell/services/data_folder_notices.h"

#include <algorithm>
#include <iterator>

#include "hub/main_app.h"
#include "shell/canvas/notification_queue_manager.h"

namespace shell {
namespace {

using platform::DataFolderNotice;

constexpr auto kHubPoll = 0.1s;

}  // namespace

std::string DataFolderNotices::TextOf(DataFolderNotice notice) {
  switch (notice) {
    case DataFolderNotice::kNotKept:
      return "Your progress could not be saved on this device.";
    case DataFolderNotice::kSignInUnopened:
      return "Your sign-in could not be opened, so you start afresh. The old sign-in is kept.";
    case DataFolderNotice::kDatabaseSetAside:
      return "Your saved progress was damaged, so a new save begins. The old one is kept.";
    case DataFolderNotice::kDatabaseDamaged:
      return "Part of your saved progress is damaged, so it cannot be used. The file is kept as it "
             "is.";
  }
  // Reached only by a value outside the four named ones.
  return {};
}

void DataFolderNotices::OnUpdate() {
  auto* toasts = NotificationQueueManager::Find();
  if (!menu_opened_ || !toasts) return;
  std::ranges::copy(platform::TakeDataFolderNotices(), std::back_inserter(untold_));
  // A notice is dropped once its text is showing, not when it is queued, so one that never reached
  // the screen is offered again.
  std::erase_if(untold_,
                [&](DataFolderNotice notice) { return toasts->IsShowing(TextOf(notice)); });
  // A text that is already waiting is not queued twice.
  for (const auto notice : untold_) toasts->AddMessageToQueue(TextOf(notice));
}

engine::Routine DataFolderNotices::RegisterEvents() {
  while (!hub::MainApp::m_mainApp) co_await engine::Wait(kHubPoll);
  // The hub is used only after the main application exists, hence the wait above.
  Listen(hub::Hub().OnOpenSceneSuccess, &DataFolderNotices::OnOpenSceneSuccess);
}

}  // namespace shell
