// Turns the stage's pointer into events for the widgets under it.
#pragma once

#include "engine/ui/pointer.h"

namespace ui {

class PointerRouter {
 public:
  // Once a frame, with the node that takes touches where the pointer is.
  void Route(engine::Node* under_pointer);

  bool IsOverUi() const { return over_ui_; }

 private:
  using Kind = PointerEvent::Kind;
  using NodeHandle = engine::Handle<engine::Node>;

  void Hover(engine::Node* under_pointer);
  void Press(engine::Node* under_pointer);
  void Move();
  void Release(engine::Node* under_pointer);

  PointerEvent Make(Kind kind) const;
  // The nearest node, from `start` up, that wants such an event.
  engine::Node* Taker(engine::Node* start, Kind kind) const;
  void Send(engine::Node* taker, Kind kind) const;

  PointerEvent current_;
  std::vector<NodeHandle> hovered_;  // From the innermost out.
  // Who awaits the end of the current press.
  NodeHandle pressed_;
  NodeHandle release_taker_;
  NodeHandle click_taker_;
  NodeHandle drag_taker_;
  bool over_ui_ = false;
};

}  // namespace ui
