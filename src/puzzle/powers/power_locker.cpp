#include "puzzle/powers/power_locker.h"

#include "engine/ui/button.h"
#include "puzzle/level/question.h"
#include "puzzle/screen/button_game_play.h"

namespace puzzle {
namespace {

// The world that brings each power. Later worlds keep it.
constexpr PerPower<int> kFirstWorld = [] {
  PerPower<int> worlds;
  worlds[Powers::Jumper] = worlds[Powers::Jumper2] = 1;
  worlds[Powers::JumperD] = 2;
  return worlds;
}();

void ShowCount(const ui::Button& button, bool shown) {
  button.node().Child("CountBG").SetActive(shown);
}

}  // namespace

void PowerLocker::LoadCurrentPowers() {
  for (const Powers power : kAllPowers) {
    if (!buttons[power]) continue;
    buttons[power]->SetVisible(kFirstWorld[power] <= Question::currentWorld);
    ShowCount(*buttons[power], true);
  }
  SetInteractable(node().Get<ButtonGamePlay>().powersActive);
}

void PowerLocker::RemovePowerFromPanel(Powers power) {
  if (!buttons[power]) return;
  buttons[power]->SetInteractable(false);
  ShowCount(*buttons[power], false);
}

void PowerLocker::SetInteractable(bool interactable) {
  for (const auto& button : buttons.values) {
    if (button) button->SetInteractable(interactable);
  }
}

}  // namespace puzzle
