/*
 * Runs what follows a win: the panel that fits the win state, its buttons, the usage events and
 * the challenge messages to and from the hub. EnableWinPanel tracks the result, switches the
 * panels and, for a temporary puzzle, reports a won challenge. The report's answer comes back
 * later through the handlers that ListenToChallenges sets, so these must be in place before a win.
 * The buttons leave through OnRightButton or SwitchToMenu and record the click with
 * TrackResultScreenClick.
 */
#include "base/log.h"
#include "base/numbers.h"
#include "engine/ui/image.h"
#include "hub/main_app.h"
#include "puzzle/challenge/game_play_challenge_elements_manager.h"
#include "puzzle/effects/sounds.h"
#include "puzzle/screen/button_game_play.h"
#include "puzzle/screen/play_analytics.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/request_feedback.h"
#include "shell/canvas/string_literals.h"
#include "shell/services/puzzle_state.h"
#include "state/ports.h"

namespace puzzle {
namespace {

using shell::CommonCanvasManager;
using shell::PuzzleState;

constexpr engine::Color kLitStar{1, 1, 0, 1};

}  // namespace

void ButtonGamePlay::EnableWinPanel(WinState state) {
  Sounds().PlayWinSound();
  if (!PuzzleState().isTempPuzzle) isPlayerFallen = false;
  // Before the panel shows the level's reward, and uses it up.
  TrackResult(state);

  Winpanel->SetActive(true);
  // The state has one value, so at most one of these three shows; the rating panel goes with
  // WinTempPuzzle.
  WinPuzzlePanel->SetActive(state == WinState::NextPuzzle);
  WinLevelPanel->SetActive(state == WinState::NextWorld);
  WinTempPuzzle->SetActive(state == WinState::TempPuzzle);
  ratingPanel->SetActive(state == WinState::TempPuzzle);
  if (state == WinState::TempPuzzle) {
    ReportChallengeWon();
    HandleTempPanel();
  }
  CommonCanvasManager::Instance().UserButton->SetActive(false);
  CommonCanvasManager::Instance().LifeAndGemsButton->SetActive(false);
}

void ButtonGamePlay::DisableWinpanel() {
  for (const auto& part : {Winpanel, WinPuzzlePanel, WinLevelPanel, WinTempPuzzle, ratingPanel}) {
    part->SetActive(false);
  }
  CommonCanvasManager::Instance().LifeAndGemsButton->SetActive(true);
}

void ButtonGamePlay::OnNextPuzzleButton() {
  // A refusal leaves the win panel up, with its ways out.
  if (!PuzzleState().isTempPuzzle && IsChallengePending()) return ShowChallengeError();
  DisableWinpanel();
  OnRightButton();
  ResetCounters();
  TrackResultScreenClick("Play Next", "Play Next");
}

void ButtonGamePlay::OnBackToPuzzlesButton() {
  TrackResultScreenClick("Level Screen");
  ResetScene();
  SwitchToMenu(false);
}

void ButtonGamePlay::OnBackToWorldButton() {
  TrackResultScreenClick("Home screen");
  // Differs from OnBackToPuzzlesButton in the argument that reaches SwitchToMenu: true here, false
  // there.
  OnNextLevelButton();
}

void ButtonGamePlay::OnNextLevelButton() {
  ResetScene();
  SwitchToMenu(true);
}

void ButtonGamePlay::OnChallengeButton() {
  if (shell::ConnectivityHelper::Instance().IfError() || !PuzzleState().isTempPuzzle) return;
  // Friends are looked up by the puzzle's id, so without one the player gets a toast, and neither
  // the request nor the event is sent.
  if (PuzzleState().tempPuzzleId.empty()) {
    base::LogError("puzzle is not synced with server");
    return state::QueueToast("Something went wrong, please try again after sometime.");
  }
  hub::Hub().GetAlreadyChallengedFriends(PuzzleState().tempPuzzleId);
  // The world counts from 0, so a tempPuzzleWorld of 2 is sent as "World 3". The saturating add
  // keeps the largest int from overflowing.
  Analytics().TrackEvent(
      shell::events::kChallengeButtonClick,
      shell::TextParameters{
          {shell::StringLiterals::SCREEN_SOURCE, shell::StringLiterals::GAMEPLAY_SCREEN_NAME},
          {"World",
           fmt::format("World {}", base::SaturatingAdd(PuzzleState().tempPuzzleWorld, 1))}});
}

void ButtonGamePlay::OnChallengeButtonFromWinPanel() {
  OnChallengeButton();
  TrackResultScreenClick("Challenge", "Challenge");
}

void ButtonGamePlay::OnRatingButton(int stars) {
  // With stars at 3, the buttons at 0, 1 and 2 are lit and the rest turn white. Zero or less turns
  // them all white, and a number beyond the list lights them all.
  for (int index = 0; const auto& star : ratingButtons) {
    star->tint = index++ < stars ? kLitStar : engine::kWhite;
  }
}

// The key must match a parameter's name exactly to turn its "false" into "true"; one that matches
// nothing leaves the flags as they are. The key "Menu" would overwrite the action.
void ButtonGamePlay::TrackResultScreenClick(const std::string& action, const std::string& key) {
  shell::TextParameters parameters{{"Level Type", CommonCanvasManager::GetLevelType()},
                                   {"Play Next", "false"},
                                   {"Menu", action},
                                   {"Favorite button", "false"},
                                   {"Share Via", "false"},
                                   {"Challenge", "false"}};
  for (auto& [name, value] : parameters) {
    if (name == key) value = "true";
  }
  Analytics().TrackEvent(shell::events::kGameplayResultClick, parameters);
}

void ButtonGamePlay::ListenToChallenges() {
  hub::MainApp& hub = hub::Hub();
  Listen(hub.OnChallengeCompletedNotifySuccess, &ButtonGamePlay::OnChallengeCompletedNotifySuccess);
  Listen(hub.OnChallengeCompletedNotifyError, [](const std::string& error) {
    // An error that arrives when no challenge is being played is dropped, so it can't interrupt
    // other play.
    if (ChallengeBeingPlayed()) shell::FailRequest(error);
  });
  Listen(hub.OnChallengedFriendsSuccess, [] {
    shell::HideSpinner();
    CommonCanvasManager::Instance().OpenBiddingPanel();
  });
  Listen(hub.OnChallengedFriendsError, shell::FailRequest);
}

void ButtonGamePlay::ReportChallengeWon() {
  const auto challenge = ChallengeBeingPlayed();
  if (!challenge) return;
  // Offline, the player gets only a toast: nothing is sent and no spinner starts, as no answer
  // would come to end it.
  if (shell::ConnectivityHelper::Instance().IfErrorWithoutPrompt()) {
    return state::QueueToast("Error sending challenge result to server, Please try again later.");
  }
  // Only the first challenger is named in the report, so the list must not be empty.
  hub::Hub().NotifyChallengeCompleted({.Challenger = challenge->Challengers.front().FbId,
                                       .PuzzleId = challenge->PuzzleId,
                                       .Status = records::CompletedChallenge::Type::Success});
  shell::ShowSpinner();
}

void ButtonGamePlay::HandleTempPanel() {
  // The counter starts from 0: in a list of 5, a counter of 3 gives 4 < 5 and leaves one more,
  // while 4 gives 5 < 5 and ends the list. NextInList is asked only when the count allows it.
  const bool more_in_list = PuzzleState().currPuzzleCounter + 1 < PuzzleState().tempPuzzleLength;
  NextPuzzle->SetActive(more_in_list && NextInList());
}

void ButtonGamePlay::OnChallengeCompletedNotifySuccess(const records::CompletedChallenge& report) {
  // A report on some other challenge leaves the spinner up, since the awaited answer is still to
  // come.
  if (EndsChallengeBeingPlayed(report)) shell::HideSpinner();
}

void ButtonGamePlay::TrackResult(WinState state) const {
  shell::NumberParameters result{{"No. of attempts", NumberOfAttempts}};
  AddLevelPlace(result);
  result.emplace_back("Levels Unlocked", state == WinState::NextPuzzle ? 1 : 0);
  // The reward is only read here, so the win panel can still take it. With no reward, "Gems" and
  // "Hints" are left out rather than sent as 0.
  if (const auto& reward = PuzzleState().CurrentLevelReward) {
    result.emplace_back("Gems", reward->Gems);
    result.emplace_back("Hints", reward->Hints);
  }
  Analytics().TrackEvent(shell::events::kGameplayResult, result);
  Analytics().TrackEvent(
      shell::events::kGameplayButtonClicks,
      shell::TextParameters{{"Play", std::to_string(NumberOfAttempts)},
                            {"Reset", std::to_string(NumberOfRefresh)},
                            {"Hints", shell::TrueOrFalse(HintUsed)},
                            {"Level Type", CommonCanvasManager::GetLevelType()}});
}

}  // namespace puzzle
