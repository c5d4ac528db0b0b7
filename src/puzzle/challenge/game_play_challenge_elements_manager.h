// The play screen's header for a friend's challenge: who sent it and how much time is left. It also
// acts on the server's word that the challenge has ended.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace challenges {
struct ChallengePuzzleTimer;
}
namespace records {
struct ChallengeInfo;
struct CompletedChallenge;
class Friend;
}  // namespace records

namespace ui {
class Image;
class Label;
}  // namespace ui

namespace puzzle {

bool IsChallengeLevel();
// The received challenge on the board, which has at least one challenger; null on any other level.
std::shared_ptr<records::ChallengeInfo> ChallengeBeingPlayed();
// Whether `report` is about that challenge.
bool EndsChallengeBeingPlayed(const records::CompletedChallenge& report);

class GamePlayChallengeElementsManager : public engine::Component {
 public:
  engine::Handle<engine::Node> ChallengeElements;
  engine::Handle<ui::Label> ChallengerName;
  engine::Handle<ui::Label> Timer;
  engine::Handle<ui::Image> ChallengerDp;

  // The server has confirmed the win.
  bool isChallengeCompleted = false;

  // A tap on the picture: opens the challenger's profile, if the challenger is a friend.
  void OnChallengerPressed() { AddFriendListener(challenger_); }
  static void AddFriendListener(const std::shared_ptr<records::Friend>& person);
  // Shows the social network's picture of `fb_id` in `picture`, and keeps it at `path` if it
  // decodes.
  static engine::Routine downloadFacebookPic(std::string fb_id, engine::Handle<ui::Image> picture,
                                             std::string path);

 private:
  void OnEnable() override;
  void OnDisable() override { CancelInvoke(); }

  void AssignChallenger();
  void StartClock();
  void UpdateClock();
  void ChangeFontColor(int world);
  void OnChallengeCompletedNotifySuccess(const records::CompletedChallenge& report);
  void TrackOutcome(std::string_view event, std::string key, std::string reason) const;

  std::shared_ptr<records::ChallengeInfo> currentChallengeInfo;
  std::shared_ptr<records::Friend> challenger_;
  std::shared_ptr<challenges::ChallengePuzzleTimer> currentTimer;
};

}  // namespace puzzle
