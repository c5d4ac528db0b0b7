/*
 * Each late update finds the challenge block by its tag, turns its position into a fraction of the
 * screen's width, and shows the left or right arrow when that lies outside the bounds. Separately,
 * the map can be moved to the player's current level.
 */
#include "challenges/received/challenge_indicator.h"

#include "base/numbers.h"
#include "engine/scene/find.h"
#include "hub/main_app.h"
#include "shell/canvas/string_literals.h"
#include "shell/maps/level_input_controller.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/puzzle_state.h"

namespace challenges {

bool ChallengeIndicator::AcceptedChallengesPresent() {
  return hub::MainApp::m_mainApp && !hub::Hub().ReceivedChallengeList.empty();
}

void ChallengeIndicator::MoveToCurrentChallengePosition() {
  const auto& user = hub::Hub().CurrentUser();
  if (!user) return;
  // Aims one past the saved level: saved level 7 moves to 8, no saved progress to 1.
  const auto progress = shell::PuzzleState().GetSavedProgress(
      shell::MenuController::Instance().worldNum(), user->FriendId());
  node().Get<shell::LevelInputController>().MoveToPosition(
      progress ? base::SaturatingAdd(progress->Level, 1) : 1);
}

// Late, so that the arrows do not trail behind a camera that is being dragged.
void ChallengeIndicator::OnLateUpdate() {
  const engine::Node* block = AcceptedChallengesPresent()
                                  ? engine::FindByTag(shell::StringLiterals::CHALLENGE_BLOCK_TAG)
                                  : nullptr;
  const float x =
      block ? engine::Camera::ScreenToViewport(lCam->WorldToScreen(block->Position())).x : 0;
  // Without a block x is 0, but both conditions test the block first, so both arrows hide.
  Place(*IndicatorLeft, block && x < leftScreenBound, LeftPadding);
  Place(*IndicatorRight, block && x > rightScreenBound, RightPadding);
}

void ChallengeIndicator::Place(engine::Node& arrow, bool shown, float across) const {
  arrow.SetActive(shown);
  if (shown) arrow.SetPosition(lCam->ViewportToWorld({across, HeightPadding, DistanceInZAxis}));
}

}  // namespace challenges
