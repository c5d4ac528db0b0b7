/*
 * Turns a drag that starts on a tool button into a scroll of the bar or a tool pulled onto the
 * board. The handler on the button decides once, when the drag begins, and sends the rest of the
 * drag the same way. For a pulled tool the manager shows a preview, which also marks the drag as
 * accepted.
 */
#include "puzzle/editor/level_making_drag_manager.h"

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "puzzle/editor/button_level_making.h"
#include "puzzle/editor/level_making_manager.h"
#include "puzzle/powers/drag_preview.h"

namespace puzzle {

void LevelMakingDragManager::OnBeginDrag(Tool tool) {
  if (buttonLevelMaking->GetIsPlaying() || levelMakingManager->RefuseIfPlaced(tool)) return;
  // Stops a placement still waiting from the last drag, which would otherwise read the new drag's
  // tool and target.
  StopAllRoutines();
  currentPower = tool;
  preview_->snaps = !Paints(tool);
  preview_->Show(base::NameOf(tool));
  levelMakingManager->SelectPower(tool);
  buttonLevelMaking->ButtonDragStarted(tool);
}

void LevelMakingDragManager::OnDragEnd() {
  if (buttonLevelMaking->GetIsPlaying()) return;
  // No preview is up when the start of the drag was refused, so there is nothing to place.
  if (!preview_->IsShown()) return buttonLevelMaking->DeselectAllPowers();
  preview_->Hide();
  StartRoutine(DelayPlacement());
}

void LevelMakingDragManager::OnCreate() {
  preview_ = node().Get<DragPreview>();
  levelMakingManager = node().Get<LevelMakingManager>();
  buttonLevelMaking = node().Get<ButtonLevelMaking>();
}

void LevelMakingDragManager::OnLateUpdate() {
  if (!preview_->IsShown() || !Paints(currentPower)) return;
  if (const engine::Node* target = preview_->Target()) {
    // This runs each frame, often over the same place; PlaceCube ignores one that already has a
    // cube.
    levelMakingManager->PlaceCube(currentPower, *target);
  }
}

engine::Routine LevelMakingDragManager::DelayPlacement() {
  co_await engine::Wait(DragPreview::kDropDelay);
  engine::Node* target = preview_->Target();
  // A cube tool has done its work during the drag and is only deselected here. A test run may have
  // begun during the delay, so that is asked again below.
  const bool lands = !Paints(currentPower) && target && IsKind(*target, CubeKind::Normal);
  if (lands && !buttonLevelMaking->GetIsPlaying()) {
    levelMakingManager->Place(currentPower, *target);
  } else {
    buttonLevelMaking->DeselectAllPowers();
  }
}

LevelMakingDragEventHandler::LevelMakingDragEventHandler(LevelMakingDragManager& drag,
                                                         ui::ScrollView& bar, Tool tool)
    : levelMakingDragManager(drag), mainScroll(bar), tool_(tool) {}

void LevelMakingDragEventHandler::OnCreate() {
  auto& events = ui::PointerEvents::Of(node());
  ListenForLife(events.DragBegan, &LevelMakingDragEventHandler::OnBeginDrag);
  ListenForLife(events.Dragged, &LevelMakingDragEventHandler::OnDrag);
  ListenForLife(events.DragEnded, &LevelMakingDragEventHandler::OnEndDrag);
}

void LevelMakingDragEventHandler::OnBeginDrag(const ui::PointerEvent& event) {
  // Measured from the press: 30 across and 10 up scrolls the bar, while 10 across and 30 up, or an
  // equal move, pulls the tool out.
  const engine::Vec2 moved = glm::abs(event.position - event.press_position);
  IsMenuDragging = moved.x > moved.y && ui::ScreenArea(*mainScroll).Contains(event.position);
  IsMenuDragging ? mainScroll->BeginDrag(event) : levelMakingDragManager->OnBeginDrag(tool_);
}

void LevelMakingDragEventHandler::OnDrag(const ui::PointerEvent& event) {
  if (IsMenuDragging) mainScroll->Drag(event);
}

void LevelMakingDragEventHandler::OnEndDrag(const ui::PointerEvent& event) {
  if (std::exchange(IsMenuDragging, false)) return mainScroll->EndDrag(event);
  levelMakingDragManager->OnDragEnd();
}

}  // namespace puzzle
