// The screens of challenges between friends, and of the goals.
#pragma once

#include "engine/scene/node.h"

namespace shell {
class CommonCanvasManager;
}

namespace scenes {

struct MenuHalf;

// Each of these three fills its panel of the common canvas.
void BuildChallengeLog(shell::CommonCanvasManager& canvas);
void BuildChallengePopUp(shell::CommonCanvasManager& canvas);
void BuildFriendPicker(shell::CommonCanvasManager& canvas);

// Adds a "Challenge" button to `buttons`, and to `panel` the choice of stakes that it opens. Call
// it when the rest of `panel` is there.
void BuildAskForHelpStakes(engine::Node& buttons, engine::Node& panel);

// Fills the menu's AchievementPanel.
void BuildGoalsScreen(const MenuHalf& half);
engine::Template AchievementRow();

}  // namespace scenes
