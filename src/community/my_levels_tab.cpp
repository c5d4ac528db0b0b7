/*
 * Keeps a list of levels between showings and decides when the server must be asked again.
 * OnEnable fetches if nothing is listed or the loaded flag is down, and otherwise redraws the rows
 * it has. That flag lies in the shared puzzle state, not in the tab, so it can change while the
 * tab is hidden. An answer with levels raises it; an error, an empty answer or a pull on the list
 * lowers it.
 */
#include "community/my_levels_tab.h"

#include <algorithm>

#include "base/log.h"
#include "engine/ui/recycling_list.h"
#include "hub/main_app.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/canvas/string_literals.h"
#include "shell/launch/bundles/asset_unload_helper.h"
#include "shell/launch/reset_manager.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/audio_manager.h"
#include "shell/services/puzzle_state.h"

namespace community {

using records::PuzzleInfo;
using shell::AssetUnloadHelper;
using shell::ConnectivityHelper;
using shell::NotificationQueueManager;
using shell::PuzzleState;

void MyLevelsTab::OnCreate() {
  // Favourites change on the other tabs, the level preview and the play screen too, also while
  // this tab is hidden, and none of them marks the records of the list that this one keeps. While
  // it is shown, its own listeners tell its own changes, which keep the list, from the others.
  const auto stale = [this] {
    if (!Running()) Loaded() = false;
  };
  ListenForLife(hub::Hub().OnAddPuzzleToFavouriteSuccess, stale);
  ListenForLife(hub::Hub().OnRemovePuzzleFromFavouriteSuccess, stale);
}

void MyLevelsTab::OnEnable() {
  LevelListTab::OnEnable();
  Listen(sR->RowFilled, [](const auto& /*row*/, int index) {
    AssetUnloadHelper::Instance().UnloadUnusedAsset(index);
  });
  // The flag alone does not do, as it is shared and may be up while this tab lists nothing.
  if (levels().empty() || !Loaded()) {
    FetchPuzzles();
  } else {
    sR->RefreshCells();  // An upload or another tab may have changed a level meanwhile.
  }
}

void MyLevelsTab::OnDisable() {
  LevelListTab::OnDisable();
  if (const auto* unloader = AssetUnloadHelper::Find()) unloader->UnloadUnusedAsset(0);
}

void MyLevelsTab::FetchPuzzles() {
  ClearAll();
  Fetch();
}

void MyLevelsTab::ClearAll() {
  // Reading and lowering the logout flag in one step empties the list once for a logout. Other
  // fetches leave the old levels listed while the request is out.
  if (std::exchange(shell::ResetManager::Instance().*kind_.logout_flag, false)) ShowLevels({});
}

void MyLevelsTab::OnGetPuzzlesSuccess() {
  LevelListTab::OnGetPuzzlesSuccess();
  Loaded() = !levels().empty();
  ReportList();
}

void MyLevelsTab::OnGetPuzzlesError(const std::string& error) {
  // Stays down even if LevelsAfterError supplies levels, so that the next showing asks the server
  // again.
  Loaded() = false;
  ShowLevels(LevelsAfterError(error));
  const bool nothing_to_show = IsNothingToShow(error);
  // The notice stands over the levels that are still listed, such as those kept on the device.
  ShowEmptyNotice(nothing_to_show);
  if (!nothing_to_show) NotificationQueueManager::Instance().DisplayDefaultErrorMessage(error);
}

void MyLevelsTab::OnScrollerValueChanged() {
  // A single row refreshes at the slightest pull.
  const bool single = levels().size() == 1;
  const float position = sR->VerticalNormalizedPosition();
  // A single row at position 1 fetches and at 0.99 does not; with no rows or several, the position
  // must exceed the pull.
  if (single ? position < 1 : position <= kind_.pull) return;
  // Lowered before the request, so that a fetch that is refused or unanswered is tried again at
  // the next showing.
  Loaded() = false;
  FetchPuzzles();
  // Takes the row off the position that fetches; at 0 the check above returns.
  if (single) sR->SetVerticalNormalizedPosition(0);
}

bool MyLevelsTab::Allows(Action action, const PuzzleInfo& level) {
  shell::AudioManager::Instance().PlayButtonTapOpen();
  if (action == Action::kPlay) return true;

  const auto& gate = ConnectivityHelper::Instance();
  if (action == Action::kChallenge ? gate.IfError() : gate.IfNetworkError()) return false;
  // Playing has returned above, so a level with no id can still be played, but every other action
  // is refused.
  if (!level.PuzzleId.empty()) return true;
  base::LogWarning("puzzle is not synced with server");
  NotificationQueueManager::Instance().AddMessageToQueue(
      "Something went wrong, please try again after sometime.");
  return false;
}

void MyLevelsTab::OnRequested(Action action, const PuzzleInfo& level) {
  namespace events = shell::events;
  auto& analytics = shell::AnalyticsHelper::Instance();
  if (action == Action::kChallenge) {
    PuzzleState().tempCreator = level.Creator;
    analytics.TrackEvent(
        events::kChallengeButtonClick,
        shell::TextParameters{{shell::StringLiterals::SCREEN_SOURCE, std::string(kind_.screen)},
                              {"World", "World " + std::to_string(level.World)}});
    return;
  }
  analytics.AddOrRemoveFromFavouriteEvent(
      action == Action::kAddFavourite ? events::kFavouriteMarking : events::kFavouriteUnmarking,
      std::ssize(hub::Hub().PuzzleStore.ListOf(records::PuzzleType::FAVOURITE)), level.World,
      kind_.screen);
}

void MyLevelsTab::OnFavouriteChanged(const std::string& puzzle_id, bool is_favourite) {
  LevelListTab::OnFavouriteChanged(puzzle_id, is_favourite);
  // With no current user there is no id to file the change under, and the puzzle state is not
  // told.
  if (const auto& user = hub::Hub().CurrentUser()) {
    PuzzleState().UpdateFavouritePuzzle(puzzle_id, user->FriendId(), is_favourite);
  }
}

bool& MyLevelsTab::Loaded() const { return PuzzleState().*kind_.loaded_flag; }

// Worlds are counted from 0 here and named from 1. Levels in worlds 0, 0 and 2, with three worlds,
// give a total of 3, and then 2, 0 and 1 for "World 1 levels" to "World 3 levels".
shell::NumberParameters MyLevelsTab::CountLevels(std::string total) const {
  shell::NumberParameters counts{{std::move(total), std::ssize(levels())}};
  for (int world = 0; world < PuzzleState().GetMaxWorlds(); ++world) {
    counts.emplace_back("World " + std::to_string(world + 1) + " levels",
                        std::ranges::count(levels(), world, &PuzzleInfo::World));
  }
  return counts;
}

bool MyLevelsTab::PuzzleIsAddedToFavourite(int index) const {
  const auto level = GetPuzzle(index);
  return level && level->IsFavourite;
}

std::optional<int> MyLevelsTab::GetPuzzleWorld(std::string_view puzzle_id) const {
  const auto found = std::ranges::find(levels(), puzzle_id, &PuzzleInfo::PuzzleId);
  if (found == levels().end()) return std::nullopt;
  return (*found)->World;
}

void MyLevelsTab::ShareButtonClicked(int /*index*/) const {
  ConnectivityHelper::Instance().IfError();
}

base::WallTime MyLevelsTab::FromUnixTime(std::int64_t milliseconds) {
  return base::WallTime(std::chrono::milliseconds(milliseconds));
}

}  // namespace community
