#pragma once

#include "challenges/common.h"
#include "challenges/named_rows.h"

namespace challenges {

// The challenge log's Sent tab: a ChallengeRow for each friend who still has time for a challenge
// of the player's.
class SendChallengesManager : public engine::Component {
 public:
  NamedRows rows;
  engine::Handle<engine::Node> OnEmptyText;

  void FetchPuzzles();

 private:
  void OnEnable() override;
  void OnDisable() override { HideSpinner(); }
  void HandleChallengedPuzzleSuccess(const records::ChallengeList& sent);
  void HandleChallengeResultNotification(const ChallengePtr& finished);
  void BuildRows();

  records::ChallengeList sentChallenges;
};

}  // namespace challenges
