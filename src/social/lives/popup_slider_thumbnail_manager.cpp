/*
 * Shows the picture of the currently chosen level when the panel opens, and reports on adding a
 * level to the favourites. The shared puzzle state tells which kind of level is chosen, and that
 * decides whether it is taken from the state itself or looked up in one of the level lists.
 * Closing the panel sends an analytics event.
 */
#include "social/lives/popup_slider_thumbnail_manager.h"

#include "community/level_list_tab.h"
#include "hub/main_app.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/canvas/request_feedback.h"
#include "shell/menu/callback_reference_manager.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/puzzle_state.h"
#include "shell/widgets/level_thumbnail.h"

namespace social {
namespace {

using Level = std::shared_ptr<records::PuzzleInfo>;
using Lists = shell::CallbackReferenceManager;
using shell::PuzzleState;

// The list is passed as a pointer to a member, so that the manager's existence is checked once
// here, before the panel is read. A missing manager or panel gives no level.
Level ChosenOn(Lists::Panel Lists::*list) {
  const Lists::Panel panel = Lists::Find() ? Lists::Instance().*list : nullptr;
  if (!panel) return nullptr;
  // The counter is an index into the very list that the puzzle type names, so the two must be set
  // together.
  return panel->Get<community::LevelListTab>().GetPuzzle(PuzzleState().currPuzzleCounter);
}

Level ChosenLevel() {
  switch (PuzzleState().currentPuzzleType) {
    using enum records::PuzzleType;
    case DEFAULT:
      return PuzzleState().selectedPuzzle;
    case CREATED:
      return ChosenOn(&Lists::PanelContainerCreated);
    case FAVOURITE:
      return ChosenOn(&Lists::PanelContainerFavourite);
    case BYFRIENDS:
      // Both screens have a tab of friends' levels.
      return ChosenOn(shell::MenuController::currentMenuState == records::MenuState::CommunityLevels
                          ? &Lists::PanelContainerCommunityByFriends
                          : &Lists::PanelContainerByFriends);
    default:
      return nullptr;
  }
}

}  // namespace

void PopupSliderThumbnailManager::OnEnable() {
  Listen(hub::Hub().OnAddPuzzleToFavouriteSuccess,
         &PopupSliderThumbnailManager::OnAddedToFavourite);
  Listen(hub::Hub().OnAddPuzzleToFavouriteError, shell::FailRequest);

  const Level level = ChosenLevel();
  if (level) levelThumbNail->Show(community::ThumbnailKey(*level), level->Question);
  // Without a level the thumbnail is hidden, so a picture from an earlier opening does not show.
  levelThumbNail->node().SetActive(level != nullptr);
  // Both counters start at zero with each opening of the panel.
  PuzzleState().LifeClaim = PuzzleState().LifeRequestSend = 0;
}

void PopupSliderThumbnailManager::OnDisable() {
  // An answer that is still on its way will go unheard.
  shell::HideSpinner();
  // When the game ends, these may be gone first.
  const auto* gate = shell::ConnectivityHelper::Find();
  auto* analytics = shell::AnalyticsHelper::Find();
  // The event is sent only while online and while both services still exist.
  if (gate && analytics && !gate->IfErrorWithoutPrompt()) {
    analytics->TrackEvent(shell::events::kLifeRequestSent);
  }
}

void PopupSliderThumbnailManager::OnAddedToFavourite() {
  shell::HideSpinner();
  // The loaded favourites lack the new level, so they are marked as not loaded.
  PuzzleState().IsFavouritePuzzleLoaded = false;
  shell::NotificationQueueManager::Instance().AddMessageToQueue("Added Puzzle to Favourite.");
}

}  // namespace social
