/*
 * Sets the visibility of each tool's button once, at the start, from the highest world that the
 * player has unlocked.
 */
#include "puzzle/editor/level_power_locker.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "hub/main_app.h"
#include "puzzle/editor/button_level_making.h"

namespace puzzle {

void LevelPowerLocker::OnStart() {
  const int world = std::clamp(hub::Hub().HighestUnlockedWorld, 0, kWorldCount - 1);
  const auto& buttons = node().Get<ButtonLevelMaking>().powerButtons;
  for (const ToolFacts& facts : kTools) {
    // Worlds count from 0 here and categories from 1: world 1 shows categories 1 and 2, and hides
    // 3.
    buttons.at(facts.tool)->SetVisible(facts.category <= world + 1);
  }
}

}  // namespace puzzle
