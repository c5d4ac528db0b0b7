#pragma once

#include <set>
#include <string>
#include <utility>

#include "challenges/common.h"
#include "engine/scene/component.h"

namespace challenges {

// A screen on which the player answers received challenges. An accept or a retry that the server
// grants closes the screen and starts the level; until it has answered, another is ignored.
class ChallengeResponder : public engine::Component {
 public:
  // The shared panel that the screen is a part of.
  engine::Handle<engine::Node> panel;

  void AcceptChallenge(const ChallengePtr& challenge);
  void RetryChallenge(const ChallengePtr& challenge);
  // Offline the give-up is queued for the next login, and the challenge goes at once. Online a
  // second tap before the server's answer is ignored.
  void GiveUpChallenge(const ChallengePtr& challenge);

 protected:
  // The name goes into usage events.
  explicit ChallengeResponder(std::string screen_name) : screen_name_(std::move(screen_name)) {}

  void OnEnable() override;
  void OnDisable() override;
  bool IsWaitingToPlay() const { return accepting_ || retriedChallenge; }

  // Shows the hub's list of received challenges as it is now.
  virtual void Refresh() = 0;
  // One has left that list, and the server either knows of it or is out of reach.
  virtual void OnChallengeOver(bool /*acknowledged*/) { Refresh(); }
  virtual void OnAcceptSent() { ShowSpinner(); }

 private:
  bool MayAskToPlay() const;
  void OnAccepted(const std::string& challenger_id, const std::string& puzzle_id);
  void OnRetried();
  void OnRefused(const std::string& error);
  void Play(ChallengePtr challenge, std::string_view event);
  void StopWaiting();
  // Answers that are still to come will not be heard.
  void ForgetRequests();

  std::string screen_name_;
  bool accepting_ = false;
  ChallengePtr retriedChallenge;
  // Given up and not yet answered, by challenger and level.
  std::set<std::pair<std::string, std::string>> giving_up_;
};

}  // namespace challenges
