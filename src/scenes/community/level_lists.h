// The two menu screens that list levels, and the row that all their tabs use.
#pragma once

#include "scenes/shell/menu_half.h"

namespace community {
class LevelRow;
}

namespace scenes {

inline constexpr float kLevelRowHeight = 132;

void BuildCommunityLevels(const MenuHalf& half);
void BuildMyLevels(const MenuHalf& half);

// Builds on the row's own node. Its maker's picture opens a profile if `with_profile` is set.
void BuildLevelRow(community::LevelRow& row, bool with_profile);

}  // namespace scenes
