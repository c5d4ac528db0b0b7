// Goals: achievements and daily challenges.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/enum_names.h"

namespace records {

enum class GoalsState { DailyChallenge, Achievement };

constexpr auto NamesOf(GoalsState) {
  using enum GoalsState;
  return std::to_array<base::Named<GoalsState>>(
      {{DailyChallenge, "DailyChallenge"}, {Achievement, "Achievement"}});
}

struct AchievementInfo {
  int Id = 0;
  std::string PuzzleId;
  std::string Title;  // Also the goal's key: a claim sends it.
  std::string Description;
  std::string ImageUrl;
  int Money = 0;  // The reward, in gems.
  bool IsCleared = false;
  int MaxValue = 0;
  int CurrentValue = 0;
  bool IsClaimed = false;
  std::optional<base::WallTime> StartDate;
  std::string GoogleAchievementId;
  bool isGoogleNotified = false;
  GoalsState Tag = GoalsState::DailyChallenge;

  bool IsClaimable() const { return !IsClaimed && CurrentValue == MaxValue; }
  std::string ToString() const;
};

using AchievementList = std::vector<std::shared_ptr<AchievementInfo>>;

}  // namespace records
