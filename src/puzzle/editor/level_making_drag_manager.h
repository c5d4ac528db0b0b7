// Lets the player drag a tool from the editor's bar onto the board. A cube tool paints every empty
// place that it passes over; any other is placed where it is dropped.
#pragma once

#include "engine/scene/node.h"
#include "puzzle/editor/tools.h"

namespace ui {
struct PointerEvent;
class ScrollView;
}  // namespace ui

namespace puzzle {

class ButtonLevelMaking;
class DragPreview;
class LevelMakingManager;

class LevelMakingDragManager : public engine::Component {
 public:
  void OnBeginDrag(Tool tool);
  void OnDragEnd();

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  engine::Routine DelayPlacement();

  Tool currentPower = Tool::Build;
  engine::Handle<DragPreview> preview_;
  engine::Handle<LevelMakingManager> levelMakingManager;
  engine::Handle<ButtonLevelMaking> buttonLevelMaking;
};

// On each tool button: a drag along the bar scrolls it, and any other pulls the tool out.
class LevelMakingDragEventHandler : public engine::Component {
 public:
  LevelMakingDragEventHandler(LevelMakingDragManager& drag, ui::ScrollView& bar, Tool tool);

 private:
  void OnCreate() override;

  void OnBeginDrag(const ui::PointerEvent& event);
  void OnDrag(const ui::PointerEvent& event);
  void OnEndDrag(const ui::PointerEvent& event);

  engine::Handle<LevelMakingDragManager> levelMakingDragManager;
  engine::Handle<ui::ScrollView> mainScroll;
  Tool tool_;
  bool IsMenuDragging = false;
};

}  // namespace puzzle
