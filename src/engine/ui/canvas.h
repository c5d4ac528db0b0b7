// The root of a tree of widgets. Adding one to a node is all the set-up there is: it is laid out,
// takes the pointer and is drawn for as long as it is enabled, also at time scale 0.
#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/rect.h"

namespace ui {

// Screens are designed for this size. A canvas is scaled so that it holds at least as much.
inline constexpr Vec2 kDesignSize{1280, 720};

class Canvas : public render::Overlay {
 public:
  // Higher canvases are drawn over lower ones and get the pointer first. A canvas inside another
  // covers the screen and is sorted like any other.
  explicit Canvas(int order = 0) { sort_order = order; }

  operator engine::Node&() const { return node(); }

  // Pixels for each unit.
  static float Scale();

  void Paint(render::DrawList& list) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
};

// Lays every canvas out now, for code that reads sizes in the frame in which it changed them.
void UpdateLayout();

// Whether something on a canvas takes touches where the pointer is.
bool IsPointerOverUi();

// The topmost node that takes touches at `pixel`, or null.
engine::Node* NodeAt(Vec2 pixel);

// The pixels that a node spans, and the part of them that is not clipped or off the screen. Both
// are empty for a node that is on no running canvas.
Area ScreenArea(const engine::Node& node);
Area VisibleArea(const engine::Node& node);

// Moves `node`, by its local position, so that its centre is at `pixel`.
void MoveToPixel(engine::Node& node, Vec2 pixel);

}  // namespace ui
