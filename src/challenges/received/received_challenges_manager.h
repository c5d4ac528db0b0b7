#pragma once

#include "challenges/named_rows.h"
#include "challenges/received/challenge_responder.h"

namespace challenges {

// The challenge log's Received tab: a ChallengeRow for each running challenge from a friend.
class ReceivedChallengesManager : public ChallengeResponder {
 public:
  ReceivedChallengesManager();

  NamedRows rows;
  engine::Handle<engine::Node> OnEmptyText;

  void FetchPuzzles();
  void BuildRows();

 private:
  void OnEnable() override;
  void Refresh() override { BuildRows(); }
  void Fill(engine::Node& row_node, const ChallengePtr& challenge);
};

}  // namespace challenges
