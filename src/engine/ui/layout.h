// Sizes and places a canvas's tree: first all widths, then all heights, since the height of text
// depends on its width. It is cheap enough to run every frame, which spares every widget from
// reporting its changes.
#pragma once

#include "engine/ui/rect.h"

namespace ui {

class Layout {
 public:
  // `scale` is the pixels for each unit.
  static void Run(Rect& canvas, Vec2 screen_size, float scale);

 private:
  // A stretch of one axis, from the left or from the top.
  struct Span {
    float start = 0;
    float length = 0;
  };

  Layout(int axis, float canvas_length) : axis_(axis), canvas_length_(canvas_length) {}

  static void Collect(Rect& rect);
  static void Project(Rect& rect);

  // Up the tree: what each wants.
  void Measure(Rect& rect) const;
  float MeasureChildren(const Rect& rect) const;

  // Down the tree: what each gets.
  void Arrange(Rect& rect) const;
  void ArrangeAlong(const Rect& rect, Span inside) const;
  void ArrangeGrid(const Rect& rect, Span inside) const;
  void Place(Rect& child, Span slot, std::optional<Align> align, float limit) const;

  bool RunsAlong(const Rect& rect) const;
  float Before(const Edges& edges) const { return axis_ == 0 ? edges.left : edges.top; }
  float Around(const Edges& edges) const { return edges.Total()[axis_]; }
  bool IsFixed(const Rect& rect) const { return rect.size[axis_] >= 0 && rect.share[axis_] == 0; }
  float Limited(const Rect& rect, float length) const;

  int axis_;
  float canvas_length_;
};

}  // namespace ui
