/*
 * Shows the retry panel or the ask-for-help panel under one shared parent, and leaves by hiding
 * that parent.
 */
#include "puzzle/challenge/retry_and_afh_controller.h"

#include "engine/scene/find.h"
#include "puzzle/screen/button_game_play.h"

namespace puzzle {

void RetryAndAFHController::OpenRetryPanel() {
  RetryAndAFHPanel->SetActive(true);
  OnAskForHelpClose();
}

// The parent is left as it is, so this shows something only while the retry panel's parent is
// already active.
void RetryAndAFHController::OpenAskForHelpPanel() {
  RetryPanel->SetActive(false);
  AskForHelpPanel->SetActive(true);
}

void RetryAndAFHController::OnRetry() {
  RetryPanel->SetActive(false);
  RetryAndAFHPanel->SetActive(false);
}

void RetryAndAFHController::OnRetryClose() {
  RetryAndAFHPanel->SetActive(false);
  if (auto* screen = engine::OnMainCamera<ButtonGamePlay>()) screen->HandleBackButton(true);
}

void RetryAndAFHController::OnAskForHelpClose() {
  AskForHelpPanel->SetActive(false);
  RetryPanel->SetActive(true);
}

}  // namespace puzzle
