/*
 * Carries a drag from a power button to the board: the start selects the power and shows its
 * preview, the end hides the preview, and a short routine then has PowerManager place the power.
 */
#include "puzzle/powers/drag_test.h"

#include "engine/ui/pointer.h"
#include "puzzle/powers/drag_preview.h"
#include "puzzle/powers/power_manager.h"
#include "puzzle/screen/button_game_play.h"

namespace puzzle {

void DragTest::OnBeginDrag(Powers power) {
  if (!screen_->powersActive || powers_->GetRemainingPowerCount(power) <= 0) return;
  // A placement still waiting from the last drag would otherwise clear `isDragSelected` in the
  // middle of this one.
  StopAllRoutines();
  preview_->Show(base::NameOf(power));
  // Stays set until the delay is over, which keeps PowerManager from also placing the power on the
  // pointer's release.
  powers_->isDragSelected = true;
  powers_->SelectPower(power);
  screen_->ButtonDragStarted(power);
}

void DragTest::OnDragEnd(Powers power) {
  if (!screen_->powersActive) return;
  // The drag never showed a preview, for instance because none of the power was left.
  if (!preview_->IsShown()) return screen_->DeselectAllPowers();
  preview_->Hide();
  StartRoutine(DelayPlacement(power));
}

void DragTest::Cancel() {
  StopAllRoutines();
  preview_->Hide();
  powers_->isDragSelected = false;
}

void DragTest::AnimateSnappedCube() { preview_->AnimateSnappedCube(); }

void DragTest::OnCreate() {
  preview_ = node().Get<DragPreview>();
  powers_ = node().Get<PowerManager>();
  screen_ = node().Get<ButtonGamePlay>();
}

engine::Routine DragTest::DelayPlacement(Powers power) {
  co_await engine::Wait(DragPreview::kDropDelay);
  powers_->isDragSelected = false;
  engine::Node* target = preview_->Target();
  // Tested after the wait, since the cube may have changed in the meantime.
  if (target && IsKind(*target, CubeKind::Normal)) {
    powers_->Place(power, *target);
  } else {
    screen_->DeselectAllPowers();
  }
}

void DragEventHandler::OnCreate() {
  auto& events = ui::PointerEvents::Of(node());
  ListenForLife(events.DragBegan, [this] { drag_->OnBeginDrag(power_); });
  ListenForLife(events.DragEnded, [this] { drag_->OnDragEnd(power_); });
}

}  // namespace puzzle
