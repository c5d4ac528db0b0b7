/*
 * Turns a tap or drag on a power button into one selected power, keeping the buttons' looks and
 * the power manager in step. Both ways in reset the powers first, then press the new button and
 * release and stop the others.
 */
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
  // The toggle's result decides: true selects the power, false releases its button and stops it.
  powers_->ToggleCurentPower(power) ? ShowSelected(power) : DeselectCurrentPower(power);
}

void ButtonGamePlay::ButtonDragStarted(Powers power) {
  powers_->ResetPowers(true);
  ShowSelected(power);
}

void ButtonGamePlay::DeselectAllPowers() {
  for (const Powers power : kAllPowers) DeselectCurrentPower(power);
}

int ButtonGamePlay::GetButtonIndex(Powers power) const {
  return bar_->GetButtonIndex(base::NameOf(power));
}

void ButtonGamePlay::ResetScroller() {
  if (PowerScroll) PowerScroll->ScrollTo(0);
}

void ButtonGamePlay::ShowSelected(Powers power) {
  Sounds().PlayPowerTap();
  ShowPressed(*bar_->buttons[power], true);
  DisableOtherPowers(power);
}

void ButtonGamePlay::DisableOtherPowers(Powers power) {
  for (const Powers other : kAllPowers) {
    if (other != power) DeselectCurrentPower(other);
  }
}

void ButtonGamePlay::DeselectCurrentPower(Powers power) {
  // Unlike ShowSelected, this accepts a power without a button, and still stops it.
  if (const auto& button = bar_->buttons[power]) ShowPressed(*button, false);
  powers_->StopPower(power);
}

}  // namespace puzzle
