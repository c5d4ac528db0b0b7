/*
 * Swaps the two goal panels and marks the matching button. Taps pass a network check first, while
 * opening the screen goes straight to the swap.
 */
#include "shell/menu/goals_manager.h"

#include "engine/ui/button.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/services/audio_manager.h"

namespace shell {

void GoalsManager::ChangeGoalState(records::GoalsState state) {
  const bool daily = state == records::GoalsState::DailyChallenge;
  // The old tab goes first, since it takes the spinner with it.
  (daily ? AchievementsPanel : DailyChallengePanel)->SetActive(false);
  (daily ? DailyChallengePanel : AchievementsPanel)->SetActive(true);
  DailyChallengeButton->SetSelected(daily);
  AchievmentButton->SetSelected(!daily);
}

void GoalsManager::OnTab(records::GoalsState state) {
  AudioManager::Instance().PlayButtonTab();
  // The sound has played by now, so a refused tap is heard but leaves the tab as it was.
  if (!ConnectivityHelper::Instance().IfNetworkError()) ChangeGoalState(state);
}

}  // namespace shell
