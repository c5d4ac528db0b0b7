// Small ways in which a widget can answer the pointer.
#pragma once

#include "engine/scene/node.h"

namespace ui {
class Label;
}

namespace shell {

// Lets a button's text sink with its face while it is pressed.
class ButtonPressEventHandler : public engine::Component {
 public:
  engine::Handle<engine::Node> ButtonText;
  float MoveYPosition = 2.33f;

 private:
  void OnEnable() override;
};

// Shows a tooltip while the pointer is over its node, and for a moment after.
class ButtonTooltip : public engine::Component {
 public:
  engine::Handle<ui::Label> Tooltip;
  engine::Handle<engine::Node> TooltipBackground;

 private:
  void OnEnable() override;
  void OnDisable() override { Show(false); }

  void OnPointerEnter();
  engine::Routine HideSoon();
  void Show(bool shown);

  engine::RoutineSlot hiding_;
};

// Lets its node take only the touches that lie strictly within `Radius` of its centre.
class CircleGraphic : public engine::Component {
 public:
  float Radius = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace shell
