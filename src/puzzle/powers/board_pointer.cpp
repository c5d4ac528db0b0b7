/*
 * Reduces the frame's pointer state to one phase and the node under it, dropping touches that
 * involve the screen's controls.
 */
#include "puzzle/powers/board_pointer.h"

#include "engine/scene/input.h"
#include "engine/scene/picking.h"
#include "engine/ui/canvas.h"

namespace puzzle {

BoardPointer::Touch BoardPointer::Poll() {
  const engine::InputState& input = engine::Input();
  const Phase phase = input.PointerPressed()    ? Phase::kPress
                      : input.PointerReleased() ? Phase::kRelease
                      : input.PointerHeld()     ? Phase::kHold
                                                : Phase::kNone;
  if (phase == Phase::kNone) {
    // Cleared only in an idle frame, so the release can still tell where its press began.
    pressed_on_board_ = false;
    return {};
  }

  const bool over_board = !ui::IsPointerOverUi();
  if (phase == Phase::kPress) pressed_on_board_ = over_board;
  const engine::Camera* camera = engine::Camera::Main();
  // A drag from the board onto a control gives no touch there, but touches resume if it comes
  // back.
  if (!pressed_on_board_ || !over_board || !camera) return {};
  const auto hit = engine::Pick(*camera, input.Pointer());
  return {phase, hit ? hit->node.get() : nullptr};
}

}  // namespace puzzle
