// The two tabs of the goals screen. The server keeps the progress and pays the rewards: a tab only
// shows its list and sends claims.
#pragma once

#include <set>
#include <string>

#include "challenges/goals/goal_row.h"
#include "challenges/named_rows.h"

namespace challenges {

class GoalScreen : public engine::Component {
 public:
  NamedRows rows;  // Each carries a GoalRow.
  engine::Handle<engine::Node> OnEmptyText;

  // Null for an index outside the list.
  GoalPtr GoalAt(int index) const;

 protected:
  explicit GoalScreen(std::string row_prefix) : row_prefix_(std::move(row_prefix)) {}

  // `stale` is the tab's flag for a logout since its last fetch.
  void BeginFetch(bool& stale);
  // Fills a row for each goal, and gives the names of those rows.
  std::set<std::string> ShowGoals(records::AchievementList goals);
  void MarkClaimed(const std::string& title);
  virtual void Claim(const GoalPtr& goal) = 0;
  // False while a claim of that goal awaits its answer: a second one would be refused.
  bool BeginClaim(const GoalPtr& goal) { return claiming_.insert(goal->Title).second; }
  // A refusal names no goal.
  void FailClaims() { claiming_.clear(); }

 private:
  void OnDisable() override;

  std::string row_prefix_;
  records::AchievementList goals_;
  std::set<std::string> claiming_;
};

class AchievementScreen : public GoalScreen {
 public:
  static constexpr char kRowPrefix[] = "ACH_";

  AchievementScreen() : GoalScreen(kRowPrefix) {}

  void FetchAchievments();
  GoalPtr GetAchievement(int index) const { return GoalAt(index); }
  void ClaimAchievement(const GoalPtr& goal);

 private:
  void OnEnable() override;
  void Claim(const GoalPtr& goal) override { ClaimAchievement(goal); }
  void OnAchievementListSuccess();
};

class DailyChallengeScreen : public GoalScreen {
 public:
  DailyChallengeScreen() : GoalScreen("DCH_") {}

  void FetchDailyChallenges();
  void ClaimDailyChallenge(const GoalPtr& goal);

 private:
  void OnEnable() override;
  void Claim(const GoalPtr& goal) override { ClaimDailyChallenge(goal); }
  void OnDailyChallengesSuccess(const records::AchievementList& goals);
};

}  // namespace challenges
