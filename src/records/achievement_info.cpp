#include "records/achievement_info.h"

#include <fmt/core.h>

namespace records {

std::string AchievementInfo::ToString() const {
  return fmt::format(
      "[AchievementInfo: Id={}, PuzzleId={}, Title={}, Description={}, ImageUrl={}, Money={}, "
      "IsCleared={}, MaxValue={}, CurrentValue={}, IsClaimed={}, StartDate={}, Tag={}]",
      Id, PuzzleId, Title, Description, ImageUrl, Money, IsCleared, MaxValue, CurrentValue,
      IsClaimed, StartDate ? base::FormatDateTime(*StartDate) : "", base::NameOf(Tag));
}

}  // namespace records
