#pragma once

#include "challenges/received/challenge_responder.h"

namespace shell {
class FriendPicture;
}
namespace ui {
class Image;
class Label;
}  // namespace ui

namespace challenges {

struct ChallengePuzzleTimer;

// What the level map's challenge block opens: the received challenges, one at a time.
class ChallengePopUpManager : public ChallengeResponder {
 public:
  ChallengePopUpManager() : ChallengeResponder("Challenge Pop Up Screen") {}

  engine::Handle<ui::Label> Header, MessageText, OnWinText, OnLoseText, Challenger, CountText;
  // For a challenge that waits to be accepted, and for one that is.
  std::string newChallengeHeader, retryHeader;
  engine::Handle<shell::FriendPicture> ChallengerSprite;
  engine::Handle<ui::Label> HourClock, MinSecClock;
  engine::Handle<ui::Image> TimerFillImage;  // Fills up as the time is used.
  engine::Handle<engine::Node> AcceptButton, RetryButton, NextButton, PreviousButton;

  // Null when there is none to show.
  const ChallengePtr& GetCurrentChallengeInfo() const { return currentChallengeInfo; }

  void OnChallengeAcceptedButton() { AcceptChallenge(currentChallengeInfo); }
  void OnChallengeRetryButton() { RetryChallenge(currentChallengeInfo); }
  void ChallengeGiveUp() { GiveUpChallenge(currentChallengeInfo); }
  void OnNextButton() { Step(+1); }
  void OnPreviousButton() { Step(-1); }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Refresh() override;
  void OnChallengeOver(bool acknowledged) override;
  void OnAcceptSent() override;
  void Step(int by);
  void AssignChallenger();
  void UpdateClock();
  void CloseEmpty();

  int challengeCounter = 0;
  ChallengePtr currentChallengeInfo;
  std::shared_ptr<ChallengePuzzleTimer> currentTimer;
};

}  // namespace challenges
