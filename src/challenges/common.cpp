/*
 * Reads an opponent's status and puts up or takes down what the shared canvas shows. The status
 * and error tests ignore case, so "ACCEPTED" counts as accepted.
 */
#include "challenges/common.h"

#include "base/text.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/quit_manager.h"

namespace challenges {

using shell::CommonCanvasManager;

bool IsAccepted(const records::ChallengerInfo& opponent) {
  return base::EqualsIgnoreCase(opponent.Status, "Accepted");
}

bool AwaitsAcceptance(const records::ChallengerInfo& opponent) {
  return base::EqualsIgnoreCase(opponent.Status, "NotAccepted");
}

bool IsLive(const records::ChallengerInfo& opponent) {
  // Time left is not enough: with 5000 left, a status other than the two is still not live, and
  // with 0 left neither status helps.
  return opponent.TimeRemaining > 0 && (IsAccepted(opponent) || AwaitsAcceptance(opponent));
}

bool IsShortOfGems(const std::string& error) {
  return base::EqualsIgnoreCase(error, "Insufficient gems");
}

void OfferGems(std::string_view source_screen, shell::MessageBoxReturnDelegate on_answer) {
  auto& canvas = CommonCanvasManager::Instance();
  canvas.ConfirmDialog().ShowCustomMessage(
      "Not Enough Gems", "You do not have sufficient gems. Buy more", std::move(on_answer));
  canvas.InsufficientGems(source_screen);
}

void Dismiss(engine::Node& panel) {
  CommonCanvasManager::Instance().commonPanelStack.Remove(panel);
  panel.SetActive(false);
}

}  // namespace challenges
