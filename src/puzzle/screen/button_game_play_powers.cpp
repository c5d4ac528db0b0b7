#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "puzzle/effects/sounds.h"
#include "puzzle/powers/power_locker.h"
#include "puzzle/powers/power_manager.h"
#include "puzzle/powers/tool_button.h"
#include "puzzle/screen/button_game_play.h"

namespace puzzle {

void ButtonGamePlay::ButtonPressed(Powers power) {
  powers_->ResetPowers(true);
  powers_->ToggleCurentPower(power) ? ShowSelected(power) : DeselectCurrentPower(power);
}

void ButtonGamePlay::ButtonDragStarted(Powers power) {
  powers_->ResetPowers(true);
  ShowSelected(power);
}

void ButtonGamePlay::DeselectAllPowers() {
  for (const Powers power : kAllPowers) DeselectCurrentPower(power);
}

void ButtonGamePlay::ResetScroller() {
  if (PowerScroll) PowerScroll->ScrollTo(0);
}

void ButtonGamePlay::ShowSelected(Powers power) {
  Sounds().PlayPowerTap();
  for (const Powers other : kAllPowers) {
    if (const auto& button = bar_->buttons[other]) ShowPressed(*button, other == power);
  }
}

void ButtonGamePlay::DeselectCurrentPower(Powers power) {
  if (const auto& button = bar_->buttons[power]) ShowPressed(*button, false);
  powers_->StopPower(power);
}

}  // namespace puzzle
