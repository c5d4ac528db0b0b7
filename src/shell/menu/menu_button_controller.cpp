/*
 * Turns the menu's taps into calls on MenuController, the shared canvas and the usage reports. A
 * tap on a world goes to the map's animation controller first, which calls PlayCinematic here once
 * an open world's clip is over; that opens the level map. The tab buttons share three helpers that
 * differ in their checks. Whether a refused tap still sounds or is reported depends on the order
 * of steps in each handler.
 */
#include "shell/menu/menu_button_controller.h"

#include "base/numbers.h"
#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/launch/reset_manager.h"
#include "shell/maps/cinematic_manager.h"
#include "shell/maps/world_animation_player_controller.h"
#include "shell/maps/world_view_controller.h"
#include "shell/menu/goals_manager.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/audio_manager.h"
#include "shell/services/player_facts.h"
#include "shell/services/puzzle_state.h"

namespace shell {
namespace {

using records::CommunityLevelState;
using records::LeaderBoardState;
using records::MenuState;
using records::MyLevelState;

MenuController& Menu() { return MenuController::Instance(); }
AnalyticsHelper& Analytics() { return AnalyticsHelper::Instance(); }

void PlayOpenSound() { AudioManager::Instance().PlayButtonTapOpen(); }
void PlayTabSound() { AudioManager::Instance().PlayButtonTab(); }

// A gate that refuses has told the player why.
bool NetworkAllows() { return !ConnectivityHelper::Instance().IfNetworkError(); }
bool SocialAllows() { return !ConnectivityHelper::Instance().IfError(); }

// Setting the menu state first brings up the leaderboard from any screen. On the leaderboard
// itself this adds nothing to the history, because ChangeMenuState does not record a state that is
// left for itself.
void OpenLeaderboardTab(LeaderBoardState tab) {
  if (!SocialAllows()) return;
  PlayTabSound();
  Menu().ChangeMenuState(MenuState::LeaderBoard);
  Menu().ChangeLeaderBoardState(tab);
}

// This changes just the tab, not the menu state, so the community screen must already be the
// current one for the change to be seen.
void OpenCommunityTab(CommunityLevelState tab) {
  if (!SocialAllows()) return;
  PlayTabSound();
  Menu().ChangeCommunityLevelState(tab);
}

void OpenMyLevelsTab(MyLevelState tab, std::string_view name) {
  PlayTabSound();
  // Only the friends' tab asks the gate; the other two open without it.
  if (tab != MyLevelState::Friends || SocialAllows()) Menu().ChangeMyLevelState(tab);

  // Anything but 0 means that the first click was already reported. A refused tap on the friends'
  // tab counts as a click too.
  if (PuzzleState().MyLevelFirstClick != 0) return;
  Analytics().TrackEvent(events::kMyLevelsFirstClick, "Clicked option name", name);
  PuzzleState().SetMyLevelFirstClick();
}

void ReportWorldOpened(int world) {
  const auto solved = LevelsSolved();
  // Without a count of solved levels no event is sent at all.
  if (!solved) return;

  int played_editors_choice = 0;
  int editors_choice = 0;
  const auto& lists = hub::Hub().editorsChoicePuzzles;
  // Both numbers stay 0 when the world has no solved level or no list of its own.
  if (const auto level = HighestSolvedLevel(world); level && base::HasIndex(lists, world)) {
    const int built_in = PuzzleState().GetMaxPuzzles();
    // The editor's levels are counted after the built-in ones. With 20 built in, level 23 gives 3,
    // while level 12 is first raised to 20 and gives 0.
    played_editors_choice = std::max(*level, built_in) - built_in;
    editors_choice = std::ssize(lists[world]);
  }
  Analytics().TrackEvent(events::kWorldMenuClick,
                         NumberParameters{{"World", world},
                                          {"Total Level Cleared", *solved},
                                          {"Played Editor's Choice", played_editors_choice},
                                          {"Total Editor's Puzzle", editors_choice}});
}

}  // namespace

void MenuButtonController::OnWorldButton(int index) {
  // This only starts the clip. The level map opens later, when AnswerTap calls PlayCinematic.
  WorldAnimationPlayerController::OfMenu().PlayPressedAnimation(index);
  // For a locked world this check may also queue a toast, so it should run once per tap. World 0
  // skips it.
  if (index > 0 && node().Get<WorldViewController>().CheckIfWorldIsLock(index)) {
    Menu().ChangeMenuState(MenuState::SelectWorld);
  } else {
    AudioManager::Instance().PlayWorldTap(index);
  }

  Analytics().TrackHomeFirstClick("World");
  if (index == 0) Analytics().TrackFirstTime(events::kFirstWorldClick, "FirstTimeW1Click");
}

void MenuButtonController::PlayCinematic(int worldNumber) {
  // Goes first, so that the menu already has the new world when the cinematic starts.
  OpenPuzzleScreen(worldNumber);
  node().Get<CinematicManager>().PlayCinematic(false);
}

void MenuButtonController::OpenPuzzleScreen(int index) {
  // The world must be set before the state, because ChangeMenuState starts the map music for the
  // world the menu holds.
  Menu().SetWorld(index);
  Menu().ChangeMenuState(MenuState::SelectPuzzle);
  ReportWorldOpened(index);
}

void MenuButtonController::OnPuzzleButton(int index) {
  // The panel opens on the level the menu holds, so the level is chosen first; false means a
  // built-in one.
  Menu().SetPuzzle(index);
  Menu().EnableFriendsLevelPanel(false);
}

void MenuButtonController::OnNewWorld() {
  WorldAnimationPlayerController::OfMenu().PlayPressedAnimationNewWorld();
}

void MenuButtonController::OnLeaderboardButton() {
  PlayOpenSound();
  // A refused tap has made its sound but is not reported as a first click.
  if (!SocialAllows()) return;
  Menu().ChangeMenuState(MenuState::LeaderBoard);
  Analytics().TrackHomeFirstClick("Leaderboard");
}

void MenuButtonController::OnAchievementButton() {
  PlayOpenSound();
  if (NetworkAllows()) {
    Menu().ChangeMenuState(MenuState::Achievement);
    // Set after the panel is up, so the daily tab shows whichever tab was open before.
    Menu().AchievementPanel->Get<GoalsManager>().ChangeGoalState(
        records::GoalsState::DailyChallenge);
  }
  // Outside the check, so this tap is reported even when the network gate refuses it.
  Analytics().TrackHomeFirstClick("Achievement");
}

void MenuButtonController::OnLevelMakingButton() {
  PlayOpenSound();
  // This state has no panels: UpdatePanel takes it as the order to fade to the editor scene.
  Menu().ChangeMenuState(MenuState::LoadingLevelMaking);
  Analytics().TrackEvent(events::kCreateLevel, hub::Hub().HighestUnlockedWorld);
}

void MenuButtonController::OnMyLevel() {
  PlayOpenSound();
  // No gate here, so the player's own levels open without a connection check.
  Menu().ChangeMenuState(MenuState::MyLevels);
  hub::Hub().GetMyLevelsCount();
  Analytics().TrackHomeFirstClick("MyLevel");
}

void MenuButtonController::OnCommunityLevel() {
  // The gate comes before the sound, so a refused tap makes no click.
  if (!SocialAllows()) return;
  PlayTabSound();
  Menu().ChangeMenuState(MenuState::CommunityLevels);
}

void MenuButtonController::OnInvite() {
  // Opens over the current screen and leaves the menu state alone.
  if (SocialAllows()) CommonCanvasManager::Instance().OnOnlyInviteButton();
}

void MenuButtonController::OnChallengeTracking() {
  PlayOpenSound();
  if (SocialAllows()) CommonCanvasManager::Instance().OnChallengeTrackingButton();
}

void MenuButtonController::OnAlert() {
  PlayOpenSound();
  if (!SocialAllows()) return;
  Menu().ChangeMenuState(MenuState::Alert);
  Analytics().TrackHomeFirstClick("Alert");
}

void MenuButtonController::OnInbox() {
  if (SocialAllows()) Menu().ChangeMenuState(MenuState::Inbox);
}

void MenuButtonController::OnSettings() {
  PlayOpenSound();
  Menu().ChangeMenuState(MenuState::Setting);
  Analytics().TrackEvent(events::kSettingScreen);
  Analytics().TrackHomeFirstClick("Setting");
}

void MenuButtonController::OnStore(std::string_view option) {
  CommonCanvasManager::Instance().OnStoreButton(option);
}

void MenuButtonController::OnBackButton() { Menu().OnBackButton(true); }

// The names are sent with the usage event, so changing one splits its figures in the reports.
void MenuButtonController::OnCreated() { OpenMyLevelsTab(MyLevelState::Created, "Created"); }
void MenuButtonController::OnFavourite() { OpenMyLevelsTab(MyLevelState::Favourite, "Favourite"); }
void MenuButtonController::OnFriends() { OpenMyLevelsTab(MyLevelState::Friends, "By Friends"); }

void MenuButtonController::OnMyLevelBack() {
  PlayOpenSound();
  // Goes straight to the world map and doesn't consult the back history.
  Menu().ChangeMenuState(MenuState::SelectWorld);
}

void MenuButtonController::OnCommunityNew() { OpenCommunityTab(CommunityLevelState::New); }

void MenuButtonController::OnCommunityTopRated() {
  OpenCommunityTab(CommunityLevelState::TopRated);
}

void MenuButtonController::OnCommunityFriends() { OpenCommunityTab(CommunityLevelState::Friends); }

void MenuButtonController::OnLeaderboardLocalButton() {
  OpenLeaderboardTab(LeaderBoardState::Local);
}

void MenuButtonController::OnLeaderboardGlobalButton() {
  OpenLeaderboardTab(LeaderBoardState::Global);
}

void MenuButtonController::OnGuestLogin() { Menu().ChangeMenuState(MenuState::SelectWorld); }
void MenuButtonController::OpenLoginPanel() { CommonCanvasManager::Instance().OpenLoginPanel(); }

void MenuButtonController::OnLogin(records::LoginType loginType) {
  // The chosen login type goes through LogOut. The check stands in front of it so that a tap
  // without a network logs nobody out.
  if (NetworkAllows()) LogOut(loginType);
}

}  // namespace shell
