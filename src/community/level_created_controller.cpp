/*
 * Lists the player's own levels from the server, or from the device when there is no connection or
 * the server has none. Each showing listens for uploads, lets the base tab start up and then asks
 * the hub to sync. When uploads succeed, the listed records receive their server ids in place. A
 * list that comes from the server is saved in turn under the player's id, for later use offline.
 */
#include "community/level_created_controller.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/input.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "hub/main_app.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/launch/reset_manager.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/puzzle_state.h"

namespace community {

using hub::Hub;
using records::PuzzleInfo;
using records::PuzzleList;
using shell::PuzzleState;

LevelCreatedController::LevelCreatedController()
    : MyLevelsTab({.type = records::PuzzleType::CREATED,
                   .arrived = &hub::MainApp::OnGetPuzzlesCreatedSuccess,
                   .loaded_flag = &state::LoadSavePuzzle::IsCreatedPuzzleLoaded,
                   .logout_flag = &shell::ResetManager::ResetCreatedLevels,
                   .screen = "My Levels Created Screen"}) {}

void LevelCreatedController::OnCreate() {
  MyLevelsTab::OnCreate();
  // Read before SetNotice first overwrites the label; the online wording is kept nowhere else in
  // this class.
  online_notice_ = OnEmptyText->Get<ui::Label>().Text();
}

void LevelCreatedController::SetNotice(bool online) {
  OnEmptyText->Get<ui::Label>().SetText(online ? online_notice_ : kOfflineNotice);
}

void LevelCreatedController::OnEnable() {
  // Registered ahead of SyncPuzzles below, so that the result of the sync is not missed.
  Listen(Hub().OnSyncCreatedLevelSuccess, &LevelCreatedController::OnSyncCreatedLevelSuccess);
  MyLevelsTab::OnEnable();
  Hub().SyncPuzzles();
}

void LevelCreatedController::OnUpdate() {
  if (!engine::Input().ShortcutPressed('u')) return;
  base::LogInfo("Created levels in the store: {}", Hub().PuzzleStore.ListOf(type()).size());
}

void LevelCreatedController::Fetch() {
  // The check without a prompt, since the offline branch queues a message of its own.
  const bool online = !shell::ConnectivityHelper::Instance().IfNetworkErrorWithoutPrompt();
  SetNotice(online);
  if (online) return RequestPuzzles();
  shell::NotificationQueueManager::Instance().AddMessageToQueue(
      "Could not connect to internet, displaying locally saved puzzles");
  // The rows come first: the notice depends on levels(), which ShowLevels replaces.
  ShowLevels(FetchOfflinePuzzles());
  ShowEmptyNotice(levels().empty());
}

PuzzleList LevelCreatedController::FetchOfflinePuzzles() {
  // Nothing saved becomes an empty list, so callers need not tell the two apart.
  return PuzzleState().GetSavedCreatedPuzzles().value_or(PuzzleList());
}

void LevelCreatedController::OnGetPuzzlesSuccess() {
  // The base puts the hub's list into levels(), which the test below then reads.
  MyLevelsTab::OnGetPuzzlesSuccess();
  if (levels().empty()) {
    ShowLevels(FetchOfflinePuzzles());
    ShowEmptyNotice(levels().empty());
  } else if (const auto& user = Hub().CurrentUser()) {
    // Only a list with levels in it is saved, so an empty answer does not overwrite what the
    // device holds.
    PuzzleState().SavePuzzles(levels(), user->FriendId());
  }
}

PuzzleList LevelCreatedController::LevelsAfterError(const std::string& /*error*/) {
  return FetchOfflinePuzzles();
}

bool LevelCreatedController::IsNothingToShow(const std::string& error) const {
  return error == kNoLevels || levels().empty();
}

void LevelCreatedController::ReportList() const {
  shell::NumberParameters counts = CountLevels("Levels in Created");
  counts.emplace_back("Favorite levels",
                      std::ranges::count(levels(), true, &PuzzleInfo::IsFavourite));
  shell::AnalyticsHelper::Instance().TrackEvent(shell::events::kCreatedTab, counts);
}

void LevelCreatedController::OnSyncCreatedLevelSuccess(const PuzzleList& uploaded) {
  for (const auto& level : uploaded) {
    // Without this, a level with no local id would match the first row that has none either, and
    // give it a wrong server id.
    if (level->LocalSavedId.empty()) continue;
    const auto listed = std::ranges::find(levels(), level->LocalSavedId, &PuzzleInfo::LocalSavedId);
    // The level may have left the list since the upload began; the rest are still handled.
    if (listed == levels().end()) continue;
    (*listed)->PuzzleId = level->PuzzleId;
    ShowEmptyNotice(false);
  }
  // A row's name and picture key depend on the server id, so the rows are drawn again, without a
  // new fetch.
  sR->RefreshCells();
}

}  // namespace community
