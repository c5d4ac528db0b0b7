/*
 * Keeps the favourites list in step with the player's unmarking. A confirmed removal drops the row
 * here and in the hub's list, and clears the flags of the other lists that may show the same
 * level.
 */
#include "community/level_favourite_controller.h"

#include "hub/main_app.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/launch/reset_manager.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/puzzle_state.h"

namespace community {

LevelFavouriteController::LevelFavouriteController()
    : MyLevelsTab({.type = records::PuzzleType::FAVOURITE,
                   .arrived = &hub::MainApp::OnGetPuzzlesFavouriteSuccess,
                   .loaded_flag = &state::LoadSavePuzzle::IsFavouritePuzzleLoaded,
                   .logout_flag = &shell::ResetManager::ResetFavouriteLevels,
                   .screen = "My Levels Favourite Screen"}) {}

void LevelFavouriteController::Fetch() {
  if (!shell::ConnectivityHelper::Instance().IfNetworkError()) RequestPuzzles();
}

void LevelFavouriteController::OnFavouriteChanged(const std::string& puzzle_id, bool is_favourite) {
  // A level that was just marked needs no work here.
  if (is_favourite) return;
  DropLevel(puzzle_id);
  // This override does not call the base, so the records in the other lists keep their old mark.
  // Their loaded flags are cleared instead.
  shell::PuzzleState().IsCreatedPuzzleLoaded = false;
  shell::PuzzleState().IsByFriendsPuzzleLoaded = false;
  // With two levels listed, the first removal stops here; the second empties the list, clears its
  // own flag and shows the notice.
  if (!levels().empty()) return;
  Loaded() = false;
  ShowEmptyNotice(true);
}

void LevelFavouriteController::ReportList() const {
  shell::AnalyticsHelper::Instance().TrackEvent(shell::events::kFavouriteTab,
                                                CountLevels("Levels in Favorite"));
}

}  // namespace community
