/*
 * Holds the menu's current state, the history for going back, the tab of each tabbed screen and
 * the chosen world. The Change methods set these and end in UpdatePanel, which either shows the
 * state's panels or hands over to another scene. The back action first closes what lies on top and
 * steps through the history only when nothing does. World, last state and history are copied to
 * PuzzleState, from which OnStart takes the world and the last state.
 */
#include "shell/menu/menu_controller.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/log.h"
#include "challenges/received/challenge_pop_up_manager.h"
#include "engine/scene/find.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "platform/preferences.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/quit_manager.h"
#include "shell/canvas/string_literals.h"
#include "shell/launch/scene_switcher.h"
#include "shell/maps/world_animation_player_controller.h"
#include "shell/menu/buttons_panle_controller.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/audio_manager.h"
#include "shell/services/puzzle_state.h"
#include "state/app_data.h"

namespace shell {
namespace {

using records::MenuState;
using enum records::MenuState;

bool IsAnyOf(MenuState state, std::initializer_list<MenuState> states) {
  return std::ranges::count(states, state) > 0;
}

// Coming back to one of the two hand-over states would send the player straight out again.
MenuState Resumable(MenuState state) {
  return IsAnyOf(state, {LoadingPlay, LoadingLevelMaking}) ? SelectWorld : state;
}

// The tab's enum value is its index, so the array must be in the order of the enum. A value past
// the end throws.
template <std::size_t N, class Tab>
void ShowTab(const std::array<MenuTab, N>& tabs, Tab chosen) {
  const MenuTab& shown = tabs.at(static_cast<std::size_t>(chosen));
  // The old page goes first: it may hide the spinner that the new one shows.
  for (const MenuTab& tab : tabs) {
    // The chosen page is left out, so one that is already open isn't switched off and on again.
    // Tabs are told apart by address.
    if (tab.page && &tab != &shown) tab.page->SetActive(false);
    if (tab.highlight) tab.highlight(&tab == &shown);
  }
  if (shown.page) shown.page->SetActive(true);
}

void AskToQuit() {
  CommonCanvasManager::Instance().ConfirmDialog().QuitGame("Are you sure you want to exit?",
                                                           [](bool yes) {
                                                             if (yes) engine::RequestQuit();
                                                           });
}

}  // namespace

void MenuController::OnStart() {
  // A stored LoadingPlay, for example, opens SelectWorld.
  currentMenuState = lastState = Resumable(PuzzleState().lastState);
  currentMyLevelState = records::MyLevelState::Created;
  currentCommunityLevelState = records::CommunityLevelState::TopRated;
  currentLeaderBoardState = records::LeaderBoardState::Local;
  world_ = PuzzleState().LastWorldNumber;
  // SelectWorld is the floor of the history, where going back ends.
  history_ = {SelectWorld};
  StoreHistory();
  UpdatePanel();
}

void MenuController::OnUpdate() {
  if (engine::Input().TakeBackKey()) OnBackButton(true);
}

bool MenuController::isFriendsPanelActive() const {
  return CommonCanvasManager::Instance().FriendsLevelPanel->ActiveSelf();
}

void MenuController::SetWorld(int index) {
  // Both copies change together, so the menu finds the same world when it starts again. With 5
  // worlds, index 9 becomes 4.
  world_ = PuzzleState().LastWorldNumber = std::clamp(index, 0, PuzzleState().GetMaxWorlds() - 1);
}

void MenuController::ChangeMenuState(MenuState toState) {
  // Whatever is open belongs to the player before. A level started from it would also lead back to
  // a login panel that has nothing left to wait for.
  if (toState == LogIn) CommonCanvasManager::Instance().ClearPanelStack();
  // The panel signs in as it appears, so after a logout in front of it, it must appear anew.
  if (toState == LogIn) LoginPanel->SetActive(false);

  // Taken before currentMenuState changes, since the history records the state being left.
  const MenuState from = lastState = currentMenuState;
  PuzzleState().SetLastMenuState(from);
  // SelectWorld is left out because the history starts with it, and the loading states because
  // nobody should return to them. Going from MyLevels to LeaderBoard makes {SelectWorld,
  // MyLevels}.
  const bool remembered =
      !IsAnyOf(from, {toState, LogIn, SelectWorld, LoadingPlay, LoadingLevelMaking, Setting});
  // The erase in the second condition does its work there: it takes the state out, and only a
  // count of 0 leads to the push. It doesn't run for a state that isn't remembered.
  if (toState == LogIn) {
    // The steps that the back action retraces are the player before's too.
    history_ = {SelectWorld};
  } else if (remembered && std::erase(history_, from) == 0) {
    // Leaving a state for the second time takes it out of the history again.
    history_.push_back(from);
  }
  // Stored before UpdatePanel, which may leave for another scene.
  StoreHistory();
  currentMenuState = toState;
  base::LogInfo("Menu: {}", base::NameOf(toState));
  UpdatePanel();
}

void MenuController::ChangeStateFromPlayScene(MenuState state) {
  currentMenuState = Resumable(state);
  // The state now shown must not be in the history too, or going back would lead to itself. This
  // can empty the list, which UpdateStates allows for.
  std::erase(history_, currentMenuState);
  StoreHistory();
  UpdatePanel();
}

void MenuController::ChangeMyLevelState(records::MyLevelState toState) {
  // The tab is kept even while another screen shows, and ShowTabs uses it when my levels open
  // next.
  currentMyLevelState = toState;
  UpdatePanel();
}

void MenuController::ChangeCommunityLevelState(records::CommunityLevelState toState) {
  currentCommunityLevelState = toState;
  UpdatePanel();
}

void MenuController::ChangeLeaderBoardState(records::LeaderBoardState toState) {
  currentLeaderBoardState = toState;
  UpdatePanel();
}

void MenuController::StoreHistory() const { PuzzleState().PreviousStates = history_; }

void MenuController::UpdatePanel() {
  if (currentMenuState == LoadingPlay) {
    HidePanelsExcept({});
    SceneSwitcher::Instance().SwitchToPlayScene(world_);
  } else if (currentMenuState == LoadingLevelMaking) {
    HidePanelsExcept({});
    // The world and the flags are put in place before the fade to the editor begins.
    PuzzleState().SetCurrentWorld(world_);
    PuzzleState().ResetMyLevelFlags();
    // UpdatePanel can run again in this state. The slot then replaces the waiting routine instead
    // of adding a second fade.
    Restart(leaving_, FadeToEditor());
  } else if (!PanelsOf(currentMenuState).empty()) {
    EnableSelectedPanel(currentMenuState);
  }
}

// A fade that is already running must end before this one is asked for.
engine::Routine MenuController::FadeToEditor() {
  while (engine::Scenes().IsFading()) co_await engine::NextFrame();
  engine::Scenes().FadeTo(StringLiterals::LEVEL_MAKING_SCENE);
}

// The one table of which panels belong to a state. Hiding goes by it as well, so a panel listed
// under no state is never hidden by HidePanelsExcept.
std::vector<MenuController::Panel> MenuController::PanelsOf(MenuState state) const {
  const auto& canvas = CommonCanvasManager::Instance();
  switch (state) {
    case LogIn:
      return {LoginPanel};
    case SelectWorld:
      return {WorldsPanel, ButtonPanel, canvas.UserButton, canvas.LifeAndGemsButton};
    case SelectPuzzle:
      return {CurrentMapPanel, ButtonPanel, canvas.UserButton, canvas.LifeAndGemsButton,
              CinematicButtonPanel};
    case MyLevels:
      return {MyLevelPanel};
    case CommunityLevels:
      return {CommunityLevelPanel};
    case LeaderBoard:
      return {LeaderBoardAndInvitePanel};
    case Achievement:
      return {AchievementPanel};
    case Setting:
      // The world map stays up beneath the settings.
      return {SettingPanel, WorldsPanel, ButtonPanel};
    case Inbox:
      return {InboxPanel};
    case Alert:
      return {AlertPanel};
    // An empty list tells UpdatePanel to leave the screen as it is.
    default:
      return {};
  }
}

void MenuController::HidePanelsExcept(const std::vector<Panel>& kept) {
  for (const auto& state : NamesOf(MenuState{})) {
    for (const Panel& panel : PanelsOf(state.value)) {
      // Kept panels aren't touched, so they don't flicker. From SelectWorld to SelectPuzzle,
      // ButtonPanel stays on while WorldsPanel goes off.
      if (std::ranges::count(kept, panel) == 0) panel->SetActive(false);
    }
  }
}

void MenuController::EnableSelectedPanel(MenuState state) {
  const auto panels = PanelsOf(state);
  // The alerts open over whatever was there.
  if (state != Alert) HidePanelsExcept(panels);
  // Before the panel, so that a page left open last time does not come to life for an instant.
  ShowTabs(state);
  for (const Panel& panel : panels) panel->SetActive(true);
  ShowButtons(state);
  ButtonPanel->Get<ButtonsPanleController>().UpdateButtons();
  PlayMusic(state);
}

void MenuController::ShowTabs(MenuState state) {
  if (state == CommunityLevels) ShowTab(CommunityLevelTabs, currentCommunityLevelState);
  if (state == LeaderBoard) ShowTab(LeaderBoardTabs, currentLeaderBoardState);
  if (state == MyLevels) {
    ShowTab(MyLevelTabs, currentMyLevelState);
    // Leaves before the loop below, which would close the page just opened.
    return;
  }
  for (const MenuTab& tab : MyLevelTabs) {
    if (tab.page) tab.page->SetActive(false);
  }
}

void MenuController::ShowButtons(MenuState state) {
  // The login screen leaves all three buttons as they were.
  if (state == LogIn) return;
  // BackButton is only ever hidden here; the two states named just leave it alone.
  if (BackButton && !IsAnyOf(state, {CommunityLevels, Achievement})) BackButton->SetActive(false);
  if (IsAnyOf(state, {MyLevels, LeaderBoard, Alert})) return;
  SettingButton->SetActive(IsAnyOf(state, {SelectWorld, Setting, Inbox}));
  PanelBackButton->SetActive(state == SelectPuzzle);
}

// States other than these two let the current music play on.
void MenuController::PlayMusic(MenuState state) const {
  auto& audio = AudioManager::Instance();
  if (state == SelectWorld) {
    audio.PlayWorldMusic();
    audio.StopWorldMapMusic();
  } else if (state == SelectPuzzle) {
    audio.StopWorldMusic();
    audio.PlayWorldMapMusic(world_);
  }
}

void MenuController::EnableFriendsLevelPanel(bool isTempPuzzle) {
  auto& canvas = CommonCanvasManager::Instance();
  if (!isFriendsPanelActive()) {
    // A built-in level is selected before its panel opens, and an unknown one keeps the panel
    // shut. When the panel is already up, the selection is skipped.
    if (!isTempPuzzle && !SelectBuiltInLevel()) return;
    canvas.OnEnableFriendsPanel(isTempPuzzle);
  }
  // On the stack, the panel is what the next back action closes.
  canvas.PushObjectToStack(*canvas.FriendsLevelPanel);
}

bool MenuController::SelectBuiltInLevel() const {
  auto& saved = PuzzleState();
  // Tested before anything is written, so a failure leaves the earlier selection whole.
  if (!saved.p.HasLevel(world_, puzzleNum)) {
    base::LogError("World {} has no level {}", world_, puzzleNum);
    return false;
  }

  auto& preferences = base::Use<platform::Preferences>();
  preferences.SetInt("W", world_);
  preferences.SetInt("P", puzzleNum);
  saved.isTempPuzzle = false;
  saved.currentPuzzleType = records::PuzzleType::DEFAULT;

  auto level = std::make_shared<records::PuzzleInfo>();
  // World 2 and level 7 give "W-2P-7".
  level->PuzzleId = fmt::format("W-{}P-{}", world_, puzzleNum);
  level->Question = saved.p.GetCurrentPuzzle(world_, puzzleNum);
  level->Solution = saved.p.GetCurrentPuzzleSolution(world_, puzzleNum);
  saved.selectedPuzzle = std::move(level);
  return true;
}

void MenuController::OnBackButtonClick() {
  AudioManager::Instance().PlayButtonTapOpen();
  OnBackButton(false);
}

void MenuController::OnBackButton(bool playCloseSound) {
  if (playCloseSound) AudioManager::Instance().PlayButtonTapClose();
  const auto& canvas = CommonCanvasManager::Instance();
  if (canvas.isFacebookPanelOn || canvas.IsCinematicPlaying) return;

  // The order follows what lies on top: a shared panel, then the settings, then the screen itself.
  // Each press closes one layer.
  if (!canvas.commonPanelStack.Empty()) {
    CloseSharedPanel();
  } else if (SettingPanel->ActiveSelf()) {
    CloseSettings();
  } else if (IsAnyOf(currentMenuState, {LogIn, SelectWorld})) {
    AskToQuit();
  } else if (!IsAnyOf(currentMenuState, {LoadingPlay, LoadingLevelMaking, Setting})) {
    UpdateStates();
  }
  // CloseSettings and UpdateStates only set the state; this call makes it visible.
  UpdatePanel();
}

void MenuController::CloseSharedPanel() {
  auto& canvas = CommonCanvasManager::Instance();
  // Kept before CloseTopPanel, because the test after it needs to know which panel was on top.
  const Panel top = canvas.commonPanelStack.Peek();
  if (top == canvas.ChallengePopUp) {
    const auto& shown = top->Get<challenges::ChallengePopUpManager>().GetCurrentChallengeInfo();
    // Without a current challenge the report names the menu's own world.
    const int world = shown ? shown->World : world_;
    AnalyticsHelper::Instance().ChallengeResponse(events::kChallengeLater, world);
  }
  canvas.CloseTopPanel();
  if (top == canvas.QuitPanel &&
      canvas.ConfirmDialog().HasTitle(state::AppData::NewWorldAvailableTitle)) {
    // Going back on this question counts as a no. The callback frees the world map for taps again.
    WorldAnimationPlayerController::OfMenu().NewWorldOptionCallback(false);
  }
}

void MenuController::CloseSettings() {
  // The first press closes just the sub-panel, and the next one leaves the settings.
  if (SettingSubPanel && SettingSubPanel->ActiveSelf()) {
    SettingSubPanel->SetActive(false);
  } else {
    currentMenuState = SelectWorld;
  }
}

// Goes to the newest state in the history that is not the one shown.
void MenuController::UpdateStates() {
  const MenuState shown = currentMenuState;
  if (history_.size() < 2) {
    currentMenuState = SelectWorld;
    history_ = {SelectWorld};
  }
  // With {SelectWorld, MyLevels, Alert} and Alert showing, the first round takes off Alert itself,
  // the second goes to MyLevels, and {SelectWorld} remains.
  while (history_.size() > 1 && currentMenuState == shown) {
    currentMenuState = history_.back();
    history_.pop_back();
  }
  StoreHistory();
}

}  // namespace shell
