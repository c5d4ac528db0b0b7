// Lets the player drag a power from the bar onto the board.
#pragma once

#include "engine/scene/node.h"
#include "puzzle/level/powers.h"

namespace puzzle {

class ButtonGamePlay;
class DragPreview;
class PowerManager;

class DragTest : public engine::Component {
 public:
  void OnBeginDrag(Powers power);
  void OnDragEnd(Powers power);
  // Ends a drag without placing anything.
  void Cancel();
  void AnimateSnappedCube();

 private:
  void OnCreate() override;
  void OnDisable() override { Cancel(); }

  engine::Routine DelayPlacement(Powers power);

  engine::Handle<DragPreview> preview_;
  engine::Handle<PowerManager> powers_;
  engine::Handle<ButtonGamePlay> screen_;
};

// On each power button: passes its drags on.
class DragEventHandler : public engine::Component {
 public:
  DragEventHandler(DragTest& drag, Powers power) : drag_(drag), power_(power) {}

 private:
  void OnCreate() override;

  engine::Handle<DragTest> drag_;
  Powers power_;
};

}  // namespace puzzle
