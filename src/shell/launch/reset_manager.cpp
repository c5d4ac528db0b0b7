/*
 * Carries out a logout: it marks the screens' lists as outdated, stops the challenge timers,
 * closes the session and sends the menu to its login panel.
 */
#include "shell/launch/reset_manager.h"

#include "challenges/challenges_time_counter.h"
#include "hub/main_app.h"
#include "shell/launch/scene_switcher.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/puzzle_state.h"

namespace shell {

void ResetManager::ResetOnLogout() {
  ResetCreatedLevels = ResetFavouriteLevels = ResetFriendsLevels = true;
  ResetSendChallenges = ResetReceivedChallenges = ResetWonChallenges = ResetLostChallenges = true;
  ResetLeaderboardFriends = ResetLeaderboardInvites = true;
  ResetAchievements = ResetDailyChallenges = ResetUserInfoAchievements = true;
  challenges::ChallengesTimeCounter::Instance().RemoveAllTimers();
}

void LogOut(records::LoginType next_login) {
  PuzzleState().Reset();
  ResetManager::Instance().ResetOnLogout();
  hub::Hub().DoLogout(true);
  // Set after the Reset above, which therefore cannot overwrite it, and before the login panel
  // opens.
  PuzzleState().loginType = next_login;
  // When the menu half is not in front, its state is left as it was.
  if (IsMenuInFront()) MenuController::Instance().ChangeMenuState(records::MenuState::LogIn);
}

}  // namespace shell
