/*
 * Looks each figure up at the moment it is asked for, in the hub, the signed-in user or the lives
 * manager, and stores none of them.
 */
#include "shell/services/player_facts.h"

#include "base/numbers.h"
#include "hub/main_app.h"
#include "social/lives/lives_manager.h"
#include "state/ports.h"

namespace shell {
namespace {

const hub::MainApp* App() { return hub::MainApp::m_mainApp.get(); }

// Returned by value, so the loops below walk a list of their own. A missing user and missing
// progress both give an empty one.
records::ProgressList Progress() {
  const auto user = state::SignedInUser();
  return user && user->Progress() ? *user->Progress() : records::ProgressList{};
}

}  // namespace

std::int64_t CurrentGems() {
  const auto user = state::SignedInUser();
  return user ? user->Money() : 0;
}

int CurrentLives() {
  auto* lives = social::LivesManager::Find();
  return lives ? lives->GetAmountOfLives() : 0;
}

int MaxLives() {
  const auto* lives = social::LivesManager::Find();
  return lives ? lives->GetMaxLives() : 0;
}

int GameFriendCount() { return App() ? std::ssize(App()->FriendStore.RealBuddyList()) : 0; }
int InvitableFriendCount() { return App() ? std::ssize(App()->invitableFriends) : 0; }
int PendingChallengeCount() { return App() ? std::ssize(App()->ReceivedChallengeList) : 0; }

int ChallengesPlayed() {
  const auto user = state::SignedInUser();
  return user ? user->TotalChallengeAccepted() : 0;
}

int DaysSinceFirstLaunch() {
  if (!App()) return 0;
  const auto elapsed = base::Now() - App()->FirstAppLaunchDateTime;
  // Whole days, with the rest cut off: 47 hours count as 1.
  return std::chrono::duration_cast<std::chrono::days>(elapsed).count();
}

std::optional<int> LevelsSolved() {
  std::optional<int> solved;
  for (const auto& entry : Progress()) {
    // Levels count from 0, so entries of 4 and -1 add 5 and 0. A player whose worlds are merely
    // open gets 0 and not nothing. The sum stops at the limit of int instead of overflowing.
    solved = base::SaturatingAdd(solved.value_or(0), base::SaturatingAdd(entry->Level, 1));
  }
  return solved;
}

std::optional<int> HighestSolvedLevel(int world) {
  for (const auto& entry : Progress()) {
    // The first entry for the world decides.
    if (entry->World == world) return entry->Level;
  }
  return std::nullopt;
}

}  // namespace shell
