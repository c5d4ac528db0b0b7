/*
 * Runs the two goal tabs through one cycle. Enabling a tab subscribes it to the hub and then asks
 * for its list; the reply fills rows named by prefix and title, and a tap on a row's button sends
 * a claim. The title also identifies a pending claim, from the tap until the hub answers or the
 * tab is hidden. The base class holds the list, the rows and the pending claims, while the derived
 * tabs choose the hub calls and what becomes of rows that are no longer listed.
 */
#include "challenges/goals/goal_screens.h"

#include <algorithm>

#include "base/numbers.h"
#include "challenges/common.h"
#include "engine/ui/button.h"
#include "hub/main_app.h"
#include "shell/launch/reset_manager.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/analytics/events.h"
#include "shell/services/audio_manager.h"
#include "shell/widgets/web_picture.h"

namespace challenges {

GoalPtr GoalScreen::GoalAt(int index) const {
  return base::HasIndex(goals_, index) ? goals_[index] : nullptr;
}

void GoalScreen::BeginFetch(bool& stale) {
  // Reads and lowers the flag in one step, so one logout empties the list once. On other fetches
  // the old rows stay in view until the reply.
  if (std::exchange(stale, false)) {
    goals_.clear();
    rows.Clear();
  }
  OnEmptyText->SetActive(false);
  ShowSpinner();
}

std::set<std::string> GoalScreen::ShowGoals(records::AchievementList goals) {
  HideSpinner();
  goals_ = std::move(goals);
  std::set<std::string> names;
  for (const GoalPtr& goal : goals_) {
    auto& row = rows.Named(row_prefix_ + goal->Title).Get<GoalRow>();
    row.Show(*goal);
    row.ShowClaimed(goal->IsClaimed);
    row.Icon->Show(goal->ImageUrl);
    // A row may be left from an earlier fetch. Its old listener holds the former goal object, so
    // it is dropped before the new one is bound.
    row.Claim->RemoveAllListeners().OnClick(*this, &GoalScreen::Claim, goal);
    names.insert(row.node().name);
  }
  return names;
}

void GoalScreen::MarkClaimed(const std::string& title) {
  const auto goal = std::ranges::find(goals_, title, &records::AchievementInfo::Title);
  // The claim is released before the goal is looked for, so a title that has left the list does
  // not stay locked.
  claiming_.erase(title);
  if (goal == goals_.end()) return;
  (*goal)->IsClaimed = true;
  rows.Named(row_prefix_ + title).Get<GoalRow>().ShowClaimed(true);
}

void GoalScreen::OnDisable() {
  // Answers that come while the tab is hidden are not heard.
  claiming_.clear();
  // A fetch may still be under way, and its answer will no longer reach this tab to take the
  // spinner down.
  HideSpinner();
}

void AchievementScreen::FetchAchievments() {
  BeginFetch(shell::ResetManager::Instance().ResetAchievements);
  hub::Hub().GetAchievementsList();
}

void AchievementScreen::ClaimAchievement(const GoalPtr& goal) {
  shell::AudioManager::Instance().PlayStoreBuyTap();
  // A second tap before the answer still sounds, but the title is already in the set, so nothing
  // more is sent.
  if (BeginClaim(goal)) hub::Hub().ClaimAchievement(*goal);
}

// Subscribes before it fetches, so that the reply finds its listener in place.
void AchievementScreen::OnEnable() {
  auto& hub = hub::Hub();
  Listen(hub.OnAchievementListSuccess, &AchievementScreen::OnAchievementListSuccess);
  Listen(hub.OnAchievementListError, FailRequest);
  Listen(hub.OnClaimAchievementSuccess, &AchievementScreen::MarkClaimed);
  Listen(hub.OnClaimAchievementError, [this](const std::string& error) {
    FailClaims();
    ReportError(error);
  });
  FetchAchievments();
}

void AchievementScreen::OnAchievementListSuccess() {
  const records::AchievementList& goals = hub::Hub().Achievements;
  // The list is passed by value, so the hub keeps its own, but the goals in both are the same
  // objects. Marking one claimed here shows there too.
  ShowGoals(goals);
  // Asks the rows, not the reply: rows from earlier replies are kept in this tab, so an empty
  // reply need not mean an empty screen.
  OnEmptyText->SetActive(rows.Empty());
  // Claimed or not, a goal at 3 of 3 counts as cleared, while one at 2 of 3 does not.
  const auto cleared = std::ranges::count_if(
      goals, [](const GoalPtr& goal) { return goal->CurrentValue == goal->MaxValue; });
  shell::AnalyticsHelper::Instance().TrackEvent(
      shell::events::kGoals,
      shell::NumberParameters{{"Total achievements in list", static_cast<int>(goals.size())},
                              {"Total achievements cleared", static_cast<int>(cleared)}});
}

void DailyChallengeScreen::FetchDailyChallenges() {
  BeginFetch(shell::ResetManager::Instance().ResetDailyChallenges);
  hub::Hub().GetDailyChallenges();
}

void DailyChallengeScreen::ClaimDailyChallenge(const GoalPtr& goal) {
  shell::AudioManager::Instance().PlayStoreBuyTap();
  if (BeginClaim(goal)) hub::Hub().ClaimDailyChallenge(*goal);
}

void DailyChallengeScreen::OnEnable() {
  auto& hub = hub::Hub();
  Listen(hub.OnDailyChallengesSuccess, &DailyChallengeScreen::OnDailyChallengesSuccess);
  Listen(hub.OnDailyChallengesError, FailRequest);
  Listen(hub.OnClaimDailyChallengeSuccess, &DailyChallengeScreen::MarkClaimed);
  Listen(hub.OnClaimDailyChallengeSuccess, HideSpinner);
  Listen(hub.OnClaimDailyChallengeError, [this](const std::string& error) {
    FailClaims();
    FailRequest(error);
  });
  FetchDailyChallenges();
}

// Unlike an achievement, a daily challenge that is no longer listed is over.
void DailyChallengeScreen::OnDailyChallengesSuccess(const records::AchievementList& goals) {
  // The names returned already carry the prefix, as in "DCH_Play", which is the form the rows are
  // keyed by.
  rows.KeepOnly(ShowGoals(goals));
  OnEmptyText->SetActive(rows.Empty());
}

}  // namespace challenges
