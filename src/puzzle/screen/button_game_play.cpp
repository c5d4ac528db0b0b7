/*
 * Runs an attempt at a level and keeps the controls in step with it. A press of Play goes through
 * TogglePlay, whose checks of board, hint and lives come before StartRun locks the controls, pays
 * a life and sends the hero off; the next press leads to EndRun, which unlocks them. Two flags
 * decide whether the board may be used: powersActive, which goes down for the run, and has_board_,
 * which SetBoardReady sets. Hiding the screen ends the run and zeroes the counters.
 */
#include "puzzle/screen/button_game_play.h"

#include "base/log.h"
#include "engine/scene/input.h"
#include "engine/ui/button.h"
#include "puzzle/board/pattern_manager.h"
#include "puzzle/challenge/game_play_challenge_elements_manager.h"
#include "puzzle/challenge/retry_and_afh_controller.h"
#include "puzzle/effects/sounds.h"
#include "puzzle/hero/player_controller.h"
#include "puzzle/hints/hint_controller.h"
#include "puzzle/level/question.h"
#include "puzzle/powers/drag_test.h"
#include "puzzle/powers/power_locker.h"
#include "puzzle/powers/power_manager.h"
#include "puzzle/screen/message_line.h"
#include "puzzle/screen/paywall.h"
#include "puzzle/screen/play_analytics.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/quit_manager.h"
#include "shell/canvas/request_feedback.h"
#include "shell/canvas/string_literals.h"
#include "shell/services/local_notification_manager.h"
#include "shell/services/puzzle_state.h"
#include "social/lives/lives_manager.h"
#include "state/app_data.h"

namespace puzzle {
namespace {

using shell::CommonCanvasManager;
using shell::LocalNotificationManager;
using shell::PuzzleState;

constexpr int kAttemptsBeforeReminder = 3;
// Kept in seconds because count() is handed on as a bare number: 24h becomes 86400.
constexpr std::chrono::seconds kReminderDelay = 24h;

int Lives() { return social::LivesManager::Instance().GetAmountOfLives(); }

// Online, the spent life and the journal's record of it reach the disk together, so that no kill
// can leave the server told of a life that the device still holds.
void PayForRun() {
  auto& lives = social::LivesManager::Instance();
  // Offline the life is taken without a note, and no reward is fetched.
  if (shell::ConnectivityHelper::Instance().IfNetworkErrorWithoutPrompt()) {
    return lives.DecreaseLife();
  }
  lives.DecreaseLifeAndNote("Play");
  if (!PuzzleState().isTempPuzzle) {
    PuzzleState().FetchRewardForLevel(Question::currentWorld, Question::currentLevel);
  }
}

void TrackOutOfLives(int attempts) {
  shell::TextParameters parameters{{"Level Type", CommonCanvasManager::GetLevelType()},
                                   {"No. of attempts", std::to_string(attempts)}};
  AddLevelPlace(parameters);
  Analytics().TrackEvent(shell::events::kOutOfLives, parameters);
}

void BuyOptionCallback(bool buy) {
  if (!buy) return;
  OpenStoreAtPaywall("Lives");
  Analytics().TrackEvent(shell::events::kPaywallAction, "Clicked Option", "Buy Lives");
}

void ShowOutOfLives() {
  CommonCanvasManager::Instance().ConfirmDialog().ShowCustomMessage(
      shell::StringLiterals::OUT_OF_LIVES_TITLE,
      "You do not have any lives!!!. Do you want to buy more lives?", BuyOptionCallback,
      shell::QuitManager::QuitPopupType::OutOfLife);
}

}  // namespace

void ButtonGamePlay::TogglePlay() {
  // Holds back a start but not a stop: during a run powersActive is false, so CanUseBoard() would
  // refuse the press that ends it.
  if (!isPlaying && !CanUseBoard()) return;
  // A run would start on half an answer, and the rest would appear under the walking hero.
  if (!isPlaying && hints_->IsShowing()) return;
  Sounds().PlayButtonTapOpen();
  if (isPlaying) return EndRun();
  if (Lives() > 0) return StartRun();
  ShowOutOfLives();
  TrackOutOfLives(NumberOfAttempts);
}

void ButtonGamePlay::StopRun() {
  if (isPlaying) TogglePlay();
}

void ButtonGamePlay::OnFall() {
  // StopButton is not touched, so the run can still be ended after a fall; EndRun then unlocks
  // these two.
  SetRunButtonsInteractable(false);
  // StartRun has already counted this attempt, so with a limit of 3 the fall of the fourth attempt
  // is the first to set the flag.
  if (!PuzzleState().isTempPuzzle && NumberOfAttempts > kAttemptsBeforeReminder)
    isPlayerFallen = true;
}

void ButtonGamePlay::CheckForLife() {
  if (Lives() == 0) ShowOutOfLives();
}

void ButtonGamePlay::ResetAfterFall() { SetRunButtonsInteractable(true); }

void ButtonGamePlay::OnRefreshButton() {
  if (!CanUseBoard()) return;
  Sounds().PlayButtonTapOpen();
  powers_->RefreshCurrentPuzzle();
  ++NumberOfRefresh;
}

void ButtonGamePlay::OnSpeedButton() {
  playerController->ToggleSpeed();
  // The caption names the speed that the next press selects.
  SpeedText->SetText(playerController->CurrentSpeed() == PlayerSpeed::SPEED1X ? "2X" : "1X");
}

void ButtonGamePlay::ResetCounters() {
  NumberOfAttempts = 0;
  NumberOfRefresh = 0;
  HintUsed = false;
}

void ButtonGamePlay::ShowErrorMessage(std::string message) { errorText->Show(std::move(message)); }

void ButtonGamePlay::DelayedAwake() {
  levelName->SetText(std::string(levelNameString.at(Question::currentWorld)));
  const int level =
      PuzzleState().isTempPuzzle ? PuzzleState().currPuzzleCounter : Question::currentLevel;
  // Levels count from 0 and are shown from 1: currentLevel 0 reads "Level :1".
  levelNumber->SetText(fmt::format("Level :{}", level + 1));
  ChangeTextColor(Question::currentWorld);
}

void ButtonGamePlay::SetBoardReady(bool ready) {
  has_board_ = ready;
  SetRunButtonsInteractable(ready);
}

void ButtonGamePlay::DisableOtherButtons() {
  SetOtherButtonsInteractable(false);
  node().Get<DragTest>().Cancel();
}

void ButtonGamePlay::EnableOtherButtons() {
  SetOtherButtonsInteractable(true);
  // Comes after the bar is unlocked, so that the powers the level gives none of end up grey.
  powers_->SetPowersValue();
}

void ButtonGamePlay::OnCreate() {
  question_ = node().Get<Question>();
  board_ = node().Get<PatternManager>();
  powers_ = node().Get<PowerManager>();
  bar_ = node().Get<PowerLocker>();
  hints_ = node().Get<HintController>();
}

void ButtonGamePlay::OnEnable() {
  ListenToChallenges();
  CommonCanvasManager::Instance().UserButton->SetActive(false);
  levelSwitch->SetActive(!IsChallengeLevel());
  levelName->SetVisible(!PuzzleState().isTempPuzzle);
  DelayedAwake();
  ShowPlayOrStop();
  ClearRating();
  // Cleared before UpdateHintReminder reads it, so opening the screen cancels a reminder left from
  // an earlier visit.
  isPlayerFallen = false;
  UpdateHintReminder();
}

void ButtonGamePlay::OnUpdate() {
  if (engine::Input().TakeBackKey()) HandleBackButton(true);
}

// A challenge's end, a link or a logout may hide the screen at any moment.
void ButtonGamePlay::OnDisable() {
  if (isPlaying) EndRun();
  DisableWinpanel();
  // The retry window is on the shared canvas, and would stay up over the menu.
  if (auto* canvas = shell::CommonCanvasManager::Find()) {
    canvas->node().Get<RetryAndAFHController>().OnRetry();
  }
  shell::HideSpinner();
  ResetCounters();
  // ResetCounters leaves isPlayerFallen alone, so leaving with the flag set schedules the reminder
  // here; otherwise a pending one is cleared.
  UpdateHintReminder();
}

void ButtonGamePlay::ChangeTextColor(int world) {
  levelName->SetColor(textColor.at(world));
  levelNumber->SetColor(textColor.at(world));
}

// Expects the caller to have checked for a life, since PayForRun takes one without asking.
// isPlaying is set first because ShowPlayOrStop reads it.
void ButtonGamePlay::StartRun() {
  isPlaying = true;
  engine::SetTimeScale(1);
  ShowPlayOrStop();
  DeselectAllPowers();
  DisableOtherButtons();
  // playButton is hidden by now, but RefreshButton stays in view and has to be locked.
  RefreshButton->SetInteractable(false);
  hints_->DisableHintPanel();
  PayForRun();
  ++NumberOfAttempts;
  playerController->PlayGame();
}

// Undoes the locks of StartRun and OnFall: EnableOtherButtons raises powersActive again, and
// ResetAfterFall unlocks Play and Refresh.
void ButtonGamePlay::EndRun() {
  isPlaying = false;
  ShowPlayOrStop();
  playerController->StopGame();
  EnableOtherButtons();
  ResetAfterFall();
}

void ButtonGamePlay::ShowPlayOrStop() {
  playButton->SetVisible(!isPlaying);
  StopButton->SetVisible(isPlaying);
}

void ButtonGamePlay::SetRunButtonsInteractable(bool interactable) {
  playButton->SetInteractable(interactable);
  RefreshButton->SetInteractable(interactable);
}

void ButtonGamePlay::SetOtherButtonsInteractable(bool interactable) {
  const bool listed = PuzzleState().isTempPuzzle;
  // A list is walked forward only, and its end locks the right button. In a world both arrows wrap
  // around, so they just need a second level to go to.
  const bool has_previous = !listed && NumberOfLevels() > 1;
  const bool has_next = listed ? NextInList() != nullptr : has_previous;
  // Written before HintButton is set below, because CanUseBoard() reads it; the other way round,
  // Hint would follow the previous state.
  powersActive = interactable;
  bar_->SetInteractable(interactable);
  leftButton->SetInteractable(interactable && has_previous);
  rightButton->SetInteractable(interactable && has_next);
  HintButton->SetInteractable(CanUseBoard());
}

void ButtonGamePlay::UpdateHintReminder() const {
  auto* reminders = LocalNotificationManager::TryInstance();
  if (!reminders) return;
  if (!isPlayerFallen) return reminders->ClearNotifications(reminders->kHintReminderId);
  reminders->SetLocalNotification(
      kReminderDelay.count(), "Use hints if you are stuck on any puzzle.",
      state::AppData::LocalNotificationTitle, reminders->kHintReminderId);
}

}  // namespace puzzle
