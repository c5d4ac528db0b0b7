#pragma once

#include <memory>

#include "records/achievement_info.h"
#include "requests/reader.h"

namespace requests {

// What an achievement and a daily challenge have in common.
inline std::shared_ptr<records::AchievementInfo> ReadGoal(Reader goal) {
  return Share<records::AchievementInfo>({
      .Title = goal.Text("name"),
      .Description = goal.Text("description"),
      .ImageUrl = goal.Text("url"),
      .Money = goal.Int("gems"),
      .MaxValue = goal.Int("max_value"),
      .CurrentValue = goal.Int("current_value"),
      .IsClaimed = goal.Flag("is_claimed"),
  });
}

}  // namespace requests
