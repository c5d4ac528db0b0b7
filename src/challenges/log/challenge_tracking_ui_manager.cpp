/*
 * Switches the challenge log between four tabs that lie in two groups. Opening a tab hides the
 * others, shows the group that holds it, then the tab itself, and last marks its button.
 */
#include "challenges/log/challenge_tracking_ui_manager.h"

#include "engine/ui/button.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/services/audio_manager.h"

namespace challenges {

void ChallengeTrackingUIManager::OpenCurrentChallengesPanel() {
  ResultPanel->SetActive(false);
  CurrentChallengesPanel->SetActive(true);
}

void ChallengeTrackingUIManager::OpenResultsPanel() {
  CurrentChallengesPanel->SetActive(false);
  ResultPanel->SetActive(true);
}

void ChallengeTrackingUIManager::OnTab(const Panel& tab) {
  shell::AudioManager::Instance().PlayButtonTab();
  Open(tab);
}

void ChallengeTrackingUIManager::Open(const Panel& tab) {
  // On an error the method leaves before it touches anything, so the former tab and its button
  // stay as they were.
  if (shell::ConnectivityHelper::Instance().IfError()) return;
  // The old tab goes first, since it takes the spinner with it.
  HideTabsBut(tab);
  // The scene tree decides the group, so a tab has to lie under the panel that is meant to show
  // it.
  if (tab->IsWithin(*ResultPanel)) {
    OpenResultsPanel();
  } else {
    OpenCurrentChallengesPanel();
  }
  tab->SetActive(true);
  ReceiveButton->SetSelected(tab == ReceivedChallengesPanel);
  SentButton->SetSelected(tab == SendChallengesPanel);
  WinButton->SetSelected(tab == WonResultPanel);
  LoseButton->SetSelected(tab == LostResultPanel);
}

void ChallengeTrackingUIManager::HideTabsBut(const Panel& tab) {
  for (const Panel& other :
       {ReceivedChallengesPanel, SendChallengesPanel, WonResultPanel, LostResultPanel}) {
    // A null tab matches none of the four, so all of them are hidden.
    if (other != tab) other->SetActive(false);
  }
}

}  // namespace challenges
