/*
 * Moves the player between levels and out of the screen. The arrows step through the world,
 * wrapping at its ends, or forward through a list while isTempPuzzle is set; either way the run is
 * stopped, the new level is written to shared state, and ShowNewLevel brings the board, hints and
 * bar into line with it. Back closes one overlay per press, and with none open it goes through
 * QuitCallback to the menu, asking first unless the level is finished.
 */
#include "hub/main_app.h"
#include "puzzle/board/pattern_manager.h"
#include "puzzle/challenge/game_play_challenge_elements_manager.h"
#include "puzzle/challenge/retry_and_afh_controller.h"
#include "puzzle/effects/sounds.h"
#include "puzzle/hints/hint_controller.h"
#include "puzzle/level/question.h"
#include "puzzle/level/solution.h"
#include "puzzle/powers/power_locker.h"
#include "puzzle/powers/power_manager.h"
#include "puzzle/screen/button_game_play.h"
#include "puzzle/screen/game_play_animation_manager.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/quit_manager.h"
#include "shell/launch/scene_switcher.h"
#include "shell/services/puzzle_state.h"
#include "state/ports.h"

namespace puzzle {
namespace {

using shell::CommonCanvasManager;
using shell::PuzzleState;

bool IsShown(const engine::Handle<engine::Node>& panel) { return panel && panel->Active(); }

}  // namespace

int ButtonGamePlay::NumberOfLevels() const {
  return PuzzleState().GetPuzzlesInWorld(Question::currentWorld);
}

void ButtonGamePlay::OnRightButton() {
  if (PuzzleState().isTempPuzzle) return TempPuzzle();
  if (NumberOfLevels() <= 1) return;
  if (IsChallengePending()) return ShowChallengeError();
  ProceedToNextPuzzle();
}

void ButtonGamePlay::OnLeftButton() {
  if (!PuzzleState().isTempPuzzle && NumberOfLevels() > 1) MoveInWorld(-1);
}

void ButtonGamePlay::HandleBackButton(bool play_close_sound) {
  play_close_sound ? Sounds().PlayButtonTapClose() : Sounds().PlayButtonTapOpen();
  if (CloseOverlay()) return;
  if (IsLevelFinished()) return QuitCallback(true);
  CommonCanvasManager::Instance().ConfirmDialog().QuitGame(
      "Are you sure you want to quit? You will lose your current progress!",
      [screen = engine::Handle(this)](bool quit) {
        // The answer may come after the screen is gone or hidden, so the handle and Running() are
        // checked before use.
        if (screen && screen->Running()) screen->QuitCallback(quit);
      });
  Sounds().StopCharacterSounds();
}

void ButtonGamePlay::QuitCallback(bool quit) {
  Sounds().StopCharacterSounds();
  auto& canvas = CommonCanvasManager::Instance();
  // A finished level arrives here without the dialog, so the top panel is closed only if it is the
  // quit dialog.
  if (canvas.commonPanelStack.Peek() == canvas.QuitPanel.get()) canvas.CloseTopPanel();
  if (!quit) return;
  ResetScene();
  // Both count from 0: with 3 worlds and 20 levels in the last, this holds at world 2, level 19.
  const bool last_of_all = Question::currentWorld + 1 == PuzzleState().GetMaxWorlds() &&
                           Question::currentLevel + 1 == NumberOfLevels();
  SwitchToMenu(last_of_all);
}

void ButtonGamePlay::ResetScene() {
  DisableWinpanel();
  StopRun();
  hints_->DisableHintPanel();
  ResetCounters();
}

void ButtonGamePlay::SwitchToMenu(bool select_world) {
  powers_->ResetPowers(false);
  shell::SceneSwitcher::Instance().SwitchToMenuScene(select_world);
}

// A received challenge bars the way into levels that the player has not solved yet.
bool ButtonGamePlay::IsChallengePending() const {
  const hub::MainApp& hub = hub::Hub();
  if (hub.ReceivedChallengeList.empty() || !hub.CurrentUser()) return false;
  const auto progress =
      PuzzleState().GetSavedProgress(hub.HighestUnlockedWorld, hub.CurrentUser()->FriendId());
  // With a saved Level of 5, level 4 may still be left for the next one, but level 5 may not.
  return progress && progress->World == Question::currentWorld &&
         Question::currentLevel >= progress->Level;
}

void ButtonGamePlay::ShowChallengeError() const {
  state::QueueToast("Clear your pending challenge first to proceed.");
}

std::shared_ptr<records::PuzzleInfo> ButtonGamePlay::NextInList() const {
  // The hub is checked before Hub() is used. Null stands for no next level: it locks the right
  // button and makes TempPuzzle return.
  if (!hub::MainApp::m_mainApp || IsChallengeLevel()) return nullptr;
  return hub::Hub().PuzzleStore.GetPuzzleByIndex(PuzzleState().currPuzzleCounter + 1,
                                                 PuzzleState().currentPuzzleType);
}

void ButtonGamePlay::ProceedToNextPuzzle() {
  // The left button calls MoveInWorld itself, so going back asks for no tutorial.
  MoveInWorld(+1);
  node().Get<GamePlayAnimationManager>().CheckForTutorial();
}

void ButtonGamePlay::TempPuzzle() {
  // Fetched before currPuzzleCounter goes up, since NextInList looks one past it; the other way
  // round a level would be skipped.
  const auto next = NextInList();
  if (!next) return;
  StopRun();
  state::LoadSavePuzzle& state = PuzzleState();
  state.tempPuzzle = next->Question;
  state.tempSolution = next->Solution;
  state.tempPuzzleId = next->PuzzleId;
  state.tempCreator = next->Creator;
  ++state.currPuzzleCounter;
  question_->AddTempPuzzle();
  node().Get<Solution>().AddTempSolution();
  ShowNewLevel();
}

void ButtonGamePlay::MoveInWorld(int step) {
  StopRun();
  // Adding NumberOfLevels() keeps the sum from going negative: with 20 levels, -1 from level 0
  // gives 19, and +1 from 19 gives 0. The count must not be 0.
  Question::currentLevel = (Question::currentLevel + step + NumberOfLevels()) % NumberOfLevels();
  question_->AddDefaultPuzzle();
  ShowNewLevel();
}

void ButtonGamePlay::ShowNewLevel() {
  hints_->StopShowing();
  board_->DelayedAwake(false);
  powers_->ResetPowers(false);
  DeselectAllPowers();
  ClearRating();
  bar_->LoadCurrentPowers();
  const auto& preview = CommonCanvasManager::Instance().FriendsLevelPanel;
  if (preview) preview->SetActive(false);
}

// False when nothing was open.
bool ButtonGamePlay::CloseOverlay() {
  auto& canvas = CommonCanvasManager::Instance();
  auto& tutorial = node().Get<GamePlayAnimationManager>();
  if (!canvas.commonPanelStack.Empty()) {
    canvas.CloseTopPanel();
  } else if (tutorial.IsAnimationPanelOpen()) {
    tutorial.DisableAnimationPanel();
  } else if (IsShown(canvas.AskForHelppanel)) {
    canvas.node().Get<RetryAndAFHController>().OnAskForHelpClose();
  } else if (IsShown(canvas.RetryPanel)) {
    // Unlike the other overlays, the retry window leads out to the menu when it is closed with
    // Back.
    canvas.node().Get<RetryAndAFHController>().OnRetry();
    ResetScene();
    SwitchToMenu(false);
  } else if (IsShown(canvas.NotificationPanel) && !IsLevelFinished()) {
    // The toast that tells of a win does not stand in the way out.
    canvas.NotificationPanel->SetActive(false);
  } else if (IsShown(hints_->hintPanel)) {
    hints_->DisableHintPanel();
  } else {
    return false;
  }
  return true;
}

bool ButtonGamePlay::IsLevelFinished() const {
  // Challenge levels are judged by their manager's flag rather than by the win overlay.
  return IsChallengeLevel() ? node().Get<GamePlayChallengeElementsManager>().isChallengeCompleted
                            : IsShown(Winpanel);
}

}  // namespace puzzle
