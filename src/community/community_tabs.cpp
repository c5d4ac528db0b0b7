/*
 * Fetches the community lists on showing and on a pull past the top, with the listing itself left
 * to LevelListTab. The three list tabs differ just in the puzzle type they ask for and the hub
 * signal that announces its arrival.
 */
#include "community/community_tabs.h"

#include "engine/ui/recycling_list.h"
#include "hub/main_app.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/services/puzzle_state.h"

namespace community {

using records::PuzzleType;
using shell::NotificationQueueManager;

// The base starts listening before the request goes out, so the answer finds a listener.
void CommunityTab::OnEnable() {
  LevelListTab::OnEnable();
  FetchPuzzles();
}

void CommunityTab::OnGetPuzzlesError(const std::string& error) {
  shell::PuzzleState().IsCreatedPuzzleLoaded = false;
  // Emptied before the notice is shown, because ShowEmptyNotice places the text by whether there
  // are rows.
  ShowLevels({});
  ShowEmptyNotice(true);
  NotificationQueueManager::Instance().DisplayDefaultErrorMessage(error);
}

void CommunityTab::OnScrollerValueChanged() {
  // A position of 1.25 fetches and exactly 1.2 does not. The base holds these calls back while a
  // fetch runs.
  if (sR->VerticalNormalizedPosition() > kUsualPull) FetchPuzzles();
}

TopRatedController::TopRatedController()
    : CommunityTab(PuzzleType::TOPRATED, &hub::MainApp::OnTopRatedPuzzlesSuccess) {}

NewLevelsController::NewLevelsController()
    : CommunityTab(PuzzleType::COMMUNITYLEVELNEW, &hub::MainApp::OnNewCommunityLevesSuccess) {}

CommunityByFriendsController::CommunityByFriendsController()
    : CommunityTab(PuzzleType::BYFRIENDS, &hub::MainApp::OnGetPuzzlesByFriendsSuccess) {}

void EditorsChoiceController::FetchEditorsChoicePuzzles() {
  hub::Hub().GetEditorsPuzzles(
      {.Type = std::string(base::NameOf(PuzzleType::EDITORSCHOICE)), .World = "0"});
}

void EditorsChoiceController::OnEnable() {
  Listen(hub::Hub().OnGetEditorsPuzzlesError, [](const std::string& error) {
    NotificationQueueManager::Instance().DisplayDefaultErrorMessage(error);
  });
}

}  // namespace community
