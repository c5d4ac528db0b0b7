// Row components for showing the achievements in a recycling list.
#pragma once

#include <string>

#include "engine/ui/recycling_list.h"

namespace challenges {

// Fills the GoalRow on its node from the menu's AchievementScreen. A claimed goal keeps its button,
// disabled.
class AchievementsCallback : public ui::ListCell {
 public:
  void ScrollCellIndex(int index) override;
};

class AchieventItem : public engine::Component {
 public:
  // Fetches the picture only to log whether it can be had.
  void setImage(std::string url);
};

}  // namespace challenges
