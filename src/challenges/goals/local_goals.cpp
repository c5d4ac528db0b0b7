/*
 * Counts deeds against goals built into the program, and announces the achievements that they
 * clear. A manager looks up the goals of a category and advances them; for achievements, a cleared
 * goal is copied into the queue of the notification manager. That queue is drained from the frame
 * update, with one routine at a time, so goals cleared together are shown in turn. Daily
 * challenges are counted in the same way but not announced.
 */
#include "challenges/goals/local_goals.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/ui/label.h"

namespace challenges {
namespace {

using records::AchievementInfo;

constexpr auto kPauseBeforeNotification = 1s;
// The target of a goal that a single deed reaches.
constexpr int kUncounted = 0;

// Builds a list with a single goal, at progress 0. The Id is 1 in all of them, so it does not tell
// goals apart.
LocalGoals OneGoal(std::string title, std::string description, int gems, int target) {
  AchievementInfo goal;
  goal.Id = 1;
  goal.Title = std::move(title);
  goal.Description = std::move(description);
  goal.Money = gems;
  goal.MaxValue = target;
  return {goal};
}

// Returns a reference into the map, so that deeds are counted on the stored goals and not on a
// copy. A category that has not been loaded throws as well.
template <class Category>
LocalGoals& GoalsOf(std::map<Category, LocalGoals>& catalogue, Category category) {
  const auto found = catalogue.find(category);
  if (found == catalogue.end()) throw std::invalid_argument("Invalid category");
  return found->second;
}

// Counts one deed, and answers whether that clears the goal.
bool Advance(AchievementInfo& goal) {
  if (goal.IsCleared && goal.IsClaimed) return false;
  // With a target of 3, the third deed takes the count from 2 to 3 and clears the goal; a fourth
  // finds 3 < 3 false and leaves the count alone. An uncounted goal stops at the first test, so
  // its CurrentValue stays 0.
  const bool clears = goal.MaxValue == kUncounted ||
                      (goal.CurrentValue < goal.MaxValue && ++goal.CurrentValue == goal.MaxValue);
  // Or-ed in, so a later deed that clears nothing does not undo an earlier clearing.
  goal.IsCleared |= clears;
  return clears;
}

}  // namespace

void AchievementNotificationManager::DisplayNotification(AchievementInfo goal) {
  achievmentQueue.push_back(std::move(goal));
  AchievmentNotifier->SetActive(true);
}

void AchievementNotificationManager::OnUpdate() {
  if (achievmentQueue.empty() || displaying_.Running()) return;
  ++currentIndex;
  // The goal is moved into the routine's own parameter, so the emptied front can be popped while
  // the routine is still waiting.
  displaying_ = StartRoutine(ShowNotification(std::move(achievmentQueue.front())));
  achievmentQueue.pop_front();
}

engine::Routine AchievementNotificationManager::ShowNotification(AchievementInfo goal) {
  co_await engine::Wait(kPauseBeforeNotification);
  // Destruction is set for displayTime from now, and the wait below keeps the slot busy just as
  // long. With the default 2 s and the pause before it, notifications start about 3 s apart.
  InitializeNotification(goal).Destroy(displayTime);
  co_await engine::Wait(displayTime);
}

engine::Node& AchievementNotificationManager::InitializeNotification(const AchievementInfo& goal) {
  engine::Node& notification = AchievmentNotifier->Instantiate(notificationTemplate);
  // The index was raised before this routine started and cannot change while it runs, so the first
  // notification is "Notification_1_1".
  notification.name = fmt::format("Notification_{}_{}", goal.Id, currentIndex);
  notification.Child("Title").Get<ui::Label>().SetText("Achievement completed");
  notification.Child("Description").Get<ui::Label>().SetText(goal.Description);
  return notification;
}

void AchievementManager::LoadAchievements() {
  using enum AchievementCategory;
  // Replaces the whole catalogue, so loading again sets all progress back to zero.
  goals_ = {{SolvePuzzle, OneGoal("Solve 3 Puzzles", "Solve 3 puzzles and earn 50 gems", 50, 3)},
            {FbLogin,
             OneGoal("Login via Facebook", "Login with facebook and get 20 gems", 20, kUncounted)},
            {ChallengeFriend,
             OneGoal("Challenge Friends",
                     "Challenge atleast one friend on facebook and get 20 gems", 20, kUncounted)}};
}

void AchievementManager::UpdateAchievment(AchievementCategory category) {
  auto* notifications = node().FindAbove<AchievementNotificationManager>();
  for (AchievementInfo& goal : GoalsOf(goals_, category)) {
    // Advance stands first so that the deed is counted even where there is no notification
    // manager.
    if (Advance(goal) && notifications) notifications->DisplayNotification(goal);
  }
}

void DailyChallengeManager::LoadDailyChallenges() {
  using enum DailyChallengeCategory;
  // A target of 1 is counted, unlike kUncounted: one deed takes the community goal from 0 to 1,
  // and further ones change nothing.
  goals_ = {{PlayPuzzle, OneGoal("Play 5 Puzzles", "Play 5 puzzles and get 50 gems", 50, 5)},
            {UnlockCharacter,
             OneGoal("Unlock Character", "Unlock one character and get 20 gems", 20, kUncounted)},
            {PlayCommunityLevel,
             OneGoal("Play Community Level", "Play any community level and get 20 gems", 20, 1)}};
}

void DailyChallengeManager::UpdateDailyChallenge(DailyChallengeCategory category) {
  for (AchievementInfo& goal : GoalsOf(goals_, category)) Advance(goal);
}

}  // namespace challenges
