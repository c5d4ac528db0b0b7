#include "challenges/send/ask_for_help_manager.h"

#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/services/puzzle_state.h"

namespace challenges {

using shell::PuzzleState;

void AskForHelpManager::SelectedBids(int gems, bool isOn) {
  if (!isOn) return;
  SelectedBidGems = gems;
  PuzzleState().SetSelectedBid(gems);
}

void AskForHelpManager::OnSelectFriends() {
  // On a built-in level the id is whatever an earlier level left there.
  if (!PuzzleState().isTempPuzzle || PuzzleState().tempPuzzleId.empty()) {
    return shell::NotificationQueueManager::Instance().AddMessageToQueue(
        "Something went wrong, please try again after sometime.");
  }
  // No list of those already challenged is asked for here, and the one kept is of another level.
  hub::Hub().ChallengedFriendsList.clear();
  shell::CommonCanvasManager::Instance().OnChallengeButton();
  OnClose();
}

void AskForHelpManager::OnClose() { node().SetActive(false); }

}  // namespace challenges
