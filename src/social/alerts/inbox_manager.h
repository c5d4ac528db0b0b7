#pragma once

#include "engine/scene/node.h"

namespace social {

// Fills the two tabs of the inbox, once. It holds no server data, only sample rows: real requests
// are in the challenge log and among the alerts.
class InboxManager : public engine::Component {
 public:
  // With labels named "UserName", "Level", "UserGems" and, for a challenge, "Message".
  engine::Template challenge_row, life_row;
  engine::Handle<engine::Node> ChallengesContainer, LivesContainer;

 private:
  void OnCreate() override;

  void AddChallengeRequests();
  void AddLiveRequests();
};

}  // namespace social
