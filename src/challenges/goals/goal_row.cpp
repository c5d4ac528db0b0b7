/*
 * Writes one goal into a row's widgets.
 */
#include "challenges/goals/goal_row.h"

#include <fmt/core.h>

#include "engine/ui/button.h"

namespace challenges {

void GoalRow::Show(const records::AchievementInfo& goal) {
  if (Title) Title->SetText(goal.Title);
  Description->SetText(goal.Description);
  Money->SetText(std::to_string(goal.Money));
  Progress->SetText(fmt::format("{}/{}", goal.CurrentValue, goal.MaxValue));
  // The bar takes a fraction: 3 of 5 fills 0.6, and 7 of 5 is held at 1. A target of 0 gives an
  // empty bar and avoids the division.
  ProgressBar->fill_amount =
      goal.MaxValue > 0 ? engine::Clamp01(static_cast<float>(goal.CurrentValue) / goal.MaxValue)
                        : 0;
  Claim->SetInteractable(goal.IsClaimable());
}

void GoalRow::ShowClaimed(bool claimed) {
  Claim->SetVisible(!claimed);
  Claimed->SetActive(claimed);
}

}  // namespace challenges
