/*
 * Fits the power bar to the current world by showing the unlocked buttons and hiding the others.
 * LoadCurrentPowers resets badges and interactivity, so RemovePowerFromPanel has to come after it,
 * or its greying is undone.
 */
#include "puzzle/powers/power_locker.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "puzzle/level/question.h"
#include "puzzle/screen/button_game_play.h"

namespace puzzle {
namespace {

using enum Powers;

// By world, in the order of the bar.
const std::array<std::vector<Powers>, kWorldCount> unlockedPowers{{
    {Arrow, Portal, Slider},
    {Arrow, Portal, Slider, Jumper, Jumper2},
    {Arrow, Portal, Slider, Jumper, Jumper2, JumperD},
}};

void ShowCount(const ui::Button& button, bool shown) {
  button.node().Child("CountBG").SetActive(shown);
}

}  // namespace

void PowerLocker::LoadCurrentPowers() {
  const auto& offered = unlockedPowers.at(Question::currentWorld);
  for (const Powers power : kAllPowers) {
    // A power may have no button, so each use tests the handle first.
    if (!buttons[power]) continue;
    buttons[power]->SetVisible(std::ranges::count(offered, power) > 0);
    ShowCount(*buttons[power], true);
  }
  SetInteractable(node().Get<ButtonGamePlay>().powersActive);
}

// The button stays visible, so the bar keeps its layout; only its use and its badge go.
void PowerLocker::RemovePowerFromPanel(Powers power) {
  if (!buttons[power]) return;
  buttons[power]->SetInteractable(false);
  ShowCount(*buttons[power], false);
}

int PowerLocker::GetButtonIndex(std::string_view power_name) const {
  const auto found = std::ranges::find_if(buttons.values, [&](const auto& button) {
    return button && button->node().name == power_name;
  });
  // The position equals the power's enum value: the Slider button, for example, gives 3.
  return found == buttons.values.end() ? -1 : static_cast<int>(found - buttons.values.begin());
}

// This reaches greyed buttons too, so passing true enables them again.
void PowerLocker::SetInteractable(bool interactable) {
  for (const auto& button : buttons.values) {
    if (button) button->SetInteractable(interactable);
  }
}

}  // namespace puzzle
