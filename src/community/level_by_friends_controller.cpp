/*
 * Supplies what the friends' levels need on top of MyLevelsTab: a fetch that a connection error
 * stops, a list that survives a failed request, and an analytics report that counts friends as
 * well.
 */
#include "community/level_by_friends_controller.h"

#include "hub/main_app.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/launch/reset_manager.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/player_facts.h"
#include "state/load_save_puzzle.h"

namespace community {

LevelByFriendsController::LevelByFriendsController()
    : MyLevelsTab({.type = records::PuzzleType::BYFRIENDS,
                   .arrived = &hub::MainApp::OnGetPuzzlesByFriendsSuccess,
                   .loaded_flag = &state::LoadSavePuzzle::IsByFriendsPuzzleLoaded,
                   .logout_flag = &shell::ResetManager::ResetFriendsLevels,
                   .screen = "My Levels By Friends Screen",
                   .pull = 1.15f}) {}

void LevelByFriendsController::Fetch() {
  if (!shell::ConnectivityHelper::Instance().IfError()) RequestPuzzles();
}

records::PuzzleList LevelByFriendsController::LevelsAfterError(const std::string& /*error*/) {
  // Hands back the rows already listed, so a failed refresh takes nothing away from the player.
  return levels();
}

void LevelByFriendsController::ReportList() const {
  shell::NumberParameters counts = CountLevels("Levels in By Friends");
  // Inserted at the front, so the friend count comes before the level counts.
  counts.emplace(counts.begin(), "Total friends count", shell::GameFriendCount());
  shell::AnalyticsHelper::Instance().TrackEvent(shell::events::kByFriendsTab, counts);
}

}  // namespace community
