/*
 * Shows one entry of the hub's received list, picked by challengeCounter. Refresh is the one place
 * that turns the counter into currentChallengeInfo and redraws; opening, stepping and a finished
 * challenge all go through it. Each update then either redraws the clock or, when Refresh found
 * nothing, closes the panel.
 */
#include "challenges/received/challenge_pop_up_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "challenges/challenges_time_counter.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "shell/maps/level_input_controller.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/audio_manager.h"
#include "shell/services/puzzle_state.h"
#include "shell/widgets/friend_picture.h"

namespace challenges {

using records::ChallengedPuzzleType;

void ChallengePopUpManager::OnEnable() {
  ChallengeResponder::OnEnable();
  challengeCounter = 0;
  Refresh();
}

// Closing waits for the frame's step, since whoever shows the panel has yet to put it on the stack.
void ChallengePopUpManager::OnUpdate() {
  if (currentChallengeInfo) {
    UpdateClock();
  } else {
    CloseEmpty();
  }
}

void ChallengePopUpManager::Refresh() {
  const auto& received = hub::Hub().ReceivedChallengeList;
  // Stays null for an empty list, which OnUpdate takes as the sign to close.
  currentChallengeInfo = nullptr;
  if (received.empty()) return;
  const int count = static_cast<int>(received.size());
  // Callers move the counter without checking it, so it is brought into range here: -1 becomes 0,
  // and 3 of 3 entries becomes 2.
  challengeCounter = std::clamp(challengeCounter, 0, count - 1);
  currentChallengeInfo = received[challengeCounter];
  PreviousButton->SetActive(challengeCounter > 0);
  NextButton->SetActive(challengeCounter < count - 1);
  CountText->SetText(fmt::format("{}/{}", challengeCounter + 1, count));
  AssignChallenger();
}

void ChallengePopUpManager::OnChallengeOver(bool acknowledged) {
  // Goes back to the entry before the one that ended: from 2/3 to 1/2.
  --challengeCounter;
  Refresh();
  if (!acknowledged) return;
  ShowSpinner();
  // The answer reaches the base class's listener, which hides the spinner and calls Refresh.
  hub::Hub().GetChallengedPuzzles(ChallengedPuzzleType::RECEIVED);
}

// Replaces the base version, so no spinner is shown here.
void ChallengePopUpManager::OnAcceptSent() { shell::PuzzleState().isChallengeOn = true; }

void ChallengePopUpManager::Step(int by) {
  if (IsWaitingToPlay()) return;
  shell::AudioManager::Instance().PlayButtonTapOpen();
  challengeCounter += by;
  Refresh();
}

void ChallengePopUpManager::AssignChallenger() {
  const auto& sender = FirstOpponent(*currentChallengeInfo);
  OnWinText->SetText(fmt::format("+{}", sender.Cost));
  OnLoseText->SetText(fmt::format("-{}", sender.Cost));

  const bool accepted = IsAccepted(sender);
  Header->SetText(accepted ? retryHeader : newChallengeHeader);
  MessageText->SetText(accepted ? "Complete In" : "Accept In");
  AcceptButton->SetActive(AwaitsAcceptance(sender));
  RetryButton->SetActive(accepted);

  const auto person =
      hub::Hub().FriendStore.GetFriend(sender.FbId.substr(0, sender.FbId.find('@')));
  Challenger->SetText(person ? person->FriendName() : "");
  ChallengerSprite->Show(person);

  currentTimer = ChallengesTimeCounter::Instance().TimerOf(sender, currentChallengeInfo->PuzzleId,
                                                           ChallengedPuzzleType::RECEIVED);
  UpdateClock();
}

void ChallengePopUpManager::UpdateClock() {
  const base::Milliseconds left = currentTimer->RemainingTimeSpan;
  HourClock->SetText(std::to_string(left / 1h));
  // Minutes and seconds wrap at 60 but hours do not: 26h 5m 9s shows as 26 and 05:09.
  MinSecClock->SetText(fmt::format("{:02}:{:02}", left / 1min % 60, left / 1s % 60));
  const double allowed = FirstOpponent(*currentChallengeInfo).MaxTime;
  // The share of time used: 900000 left of 3600000 fills 0.75. A MaxTime of zero leaves the image
  // empty instead of dividing by it.
  const double used = allowed > 0 ? 1 - static_cast<double>(left.count()) / allowed : 0;
  TimerFillImage->fill_amount = static_cast<float>(std::clamp(used, 0.0, 1.0));
}

void ChallengePopUpManager::CloseEmpty() {
  shell::PuzzleState().isChallengeOn = false;
  auto* map = shell::LevelInputController::OfMenu();
  if (map && shell::MenuController::currentMenuState == records::MenuState::SelectPuzzle) {
    map->DisableChallenge();
  }
  Dismiss(*panel);
}

}  // namespace challenges
