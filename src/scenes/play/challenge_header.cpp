/*
 * Puts a challenge's header on the canvas: the challenger's picture and name, a clock, and a way
 * into the retry window. The logic sits in a component on the camera's node, which reaches the
 * widgets through the handles filled here.
 */
#include "art/ui/widgets.h"
#include "puzzle/challenge/game_play_challenge_elements_manager.h"
#include "puzzle/challenge/retry_and_afh_controller.h"
#include "puzzle/challenge/retry_window.h"
#include "scenes/play/panels.h"
#include "shell/canvas/common_canvas_manager.h"

namespace scenes::play {
namespace {

// Narrow and high up, so that it covers no dial on the board's leftmost cubes.
constexpr float kWidth = 190;
constexpr float kRise = 110;

// Starts the timer before it opens the panel, so the panel opens with the time already running.
// Both instances must exist by the time of the tap, and the shared canvas's node must carry
// RetryAndAFHController.
void OpenRetryWindow() {
  puzzle::ChallengeTimer::Instance().StartTimer(base::Now());
  shell::CommonCanvasManager::Instance()
      .node()
      .Get<puzzle::RetryAndAFHController>()
      .OpenRetryPanel();
}

}  // namespace

void BuildChallengeHeader(engine::Node& canvas, engine::Node& camera) {
  using puzzle::GamePlayChallengeElementsManager;
  auto& header = camera.Add<GamePlayChallengeElementsManager>();
  // Starts hidden. ChallengeElements below refers to this plate, so switching that one node shows
  // or hides the whole header.
  auto& plate = art::Glass(canvas).Named("ChallengeHeader").Hidden();
  plate.Anchor(ui::kLeft)
      .Margin(art::kScreenMargin)
      .Width(kWidth)
      .Gap(art::kTightGap)
      .Padding({art::kTightGap, 12})
      .Offset(0, kRise);
  header.ChallengeElements = plate.node();

  art::OutlinedText(plate, "Challenge", art::kCaptionSize).Colored(art::palette::kGold);
  header.ChallengerDp = art::Avatar(art::Row(plate)).Named("ChallengerDp");
  // Goes through the handle set just above, so the two statements cannot change places.
  art::Tappable(*header.ChallengerDp)
      .OnClick(header, &GamePlayChallengeElementsManager::OnChallengerPressed);
  header.ChallengerName = art::OutlinedText(plate, "", art::kBodySize).Named("ChallengerName");
  header.Timer = art::Amount(art::Row(plate), art::Picture::kClock, "", art::kBodySize)
                     .Named("ChallengeClock");
  art::SmallButton(art::Row(plate), "Stuck?").OnClick(OpenRetryWindow);
}

}  // namespace scenes::play
