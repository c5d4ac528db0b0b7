// The challenge log's Won and Lost tabs, which differ only in the result that they list.
#pragma once

#include "challenges/common.h"
#include "engine/ui/recycling_list.h"

namespace challenges {

class ChallengeResultsManager : public engine::Component {
 public:
  engine::Handle<ui::RecyclingList> lVSR;
  engine::Handle<engine::Node> OnEmptyText;

  void FetchPuzzles();
  // Each entry has one opponent. Null for an index outside the list.
  ChallengePtr GetItem(int index) const;

 protected:
  explicit ChallengeResultsManager(records::ChallengeResultType result) : result_(result) {}

 private:
  void OnEnable() override;
  void OnDisable() override { HideSpinner(); }
  void HandleChallengeResultSuccess(const records::ChallengeList& finished);
  void HandleChallengeResultNotification(const ChallengePtr& finished);
  bool ListsWins() const { return result_ == records::ChallengeResultType::WIN; }
  int Count() const { return static_cast<int>(entries_.size()); }

  records::ChallengeResultType result_;
  records::ChallengeList entries_;
};

class WonChallengesManager : public ChallengeResultsManager {
 public:
  WonChallengesManager() : ChallengeResultsManager(records::ChallengeResultType::WIN) {}
};

class LostChallengesManager : public ChallengeResultsManager {
 public:
  LostChallengesManager() : ChallengeResultsManager(records::ChallengeResultType::LOSE) {}
};

// Fills the ChallengeRow on its node from the tab that it lies in.
class ChallengeResultCallback : public ui::ListCell {
 public:
  // One of the two is shown, for who started the challenge.
  engine::Handle<engine::Node> SentMarker, ReceivedMarker;

  void ScrollCellIndex(int index) override;
};

}  // namespace challenges
