// Where things are on a canvas. Every node under a canvas has a Rect, which says how large the
// node wants to be and how it arranges its children; a node that was given none fills its parent.
// Lengths are canvas units (the screen is at least 1280 by 720 of them) and y runs up.
//
// Layout follows the tree by itself, so fields may be changed at any time. The node's own
// transform comes on top of it: its local position is an offset from the place that layout gave it
// (its "anchored position"), and its scale, roll and opacity apply to the whole branch.
#pragma once

#include <functional>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace ui {

using engine::Color;
using engine::Vec2;
using Area = render::Rect;

class Rect;

// Anchors and pivots, as parts of a rectangle's width and height.
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

// As a width or height: whatever the content needs.
inline constexpr float kFit = -1;
inline constexpr float kUnlimited = 1e9f;

struct Edges {
  constexpr Edges(float all = 0) : Edges(all, all) {}
  constexpr Edges(float sides, float ends) : Edges(sides, ends, sides, ends) {}
  constexpr Edges(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 Total() const { return {left + right, top + bottom}; }

  float left;
  float top;
  float right;
  float bottom;
};

enum class Flow {
  kStack,   // On top of each other, each at its anchor.
  kRow,     // Left to right.
  kColumn,  // Top to bottom.
  kGrid,    // Rows of `columns` equal cells.
};

// kStart is the left or the top. Along a row or column, kStretch spreads the children out.
enum class Align { kStart, kCenter, kEnd, kStretch };

// Anything that is a part of a canvas. It stands for its node wherever a node is asked for.
class Element : public engine::Component {
 public:
  operator engine::Node&() const { return node(); }
  Rect& rect() const;

  // Shows or hides the whole node.
  void SetVisible(bool visible) { node().SetActive(visible); }

  // The pointer stops at a node that has an enabled element with this set.
  bool takes_touches = false;

  // For the canvas.

  // The size of what it shows; its height may depend on the width that it got.
  virtual float ContentWidth() const { return 0; }
  virtual float ContentHeight(float /*width*/) const { return 0; }
  virtual void Draw(render::DrawList& /*list*/, const Area& /*area*/) const {}

 private:
  void OnRunningChanged(bool running) final;
};

// Gives an element the calls that builders chain: art::Body(row, "Hi").Named("Greeting").Grow().
template <class Self, class Base = Element>
class Widget : public Base {
 public:
  using Base::Base;

  Self& Named(std::string name) { return Set(this->node().name, std::move(name)); }
  Self& TakesTouches(bool takes = true) { return Set(this->takes_touches, takes); }
  Self& Hidden() {
    this->SetVisible(false);
    return self();
  }

  Self& Size(float width, float height) { return Width(width).Height(height); }
  Self& Size(float side) { return Size(side, side); }
  Self& Width(float width) { return FillWidth(0).Set(this->rect().size.x, width); }
  Self& Height(float height) { return FillHeight(0).Set(this->rect().size.y, height); }
  Self& MinWidth(float width) { return Set(this->rect().min_size.x, width); }
  Self& MinHeight(float height) { return Set(this->rect().min_size.y, height); }
  Self& MaxWidth(float width) { return Set(this->rect().max_size.x, width); }
  Self& MaxHeight(float height) { return Set(this->rect().max_size.y, height); }
  // As large as the parent's inside, or that part of it. Along a row or column, use Grow.
  Self& Fill() { return FillWidth().FillHeight(); }
  Self& FillWidth(float part = 1) { return Set(this->rect().share.x, part); }
  Self& FillHeight(float part = 1) { return Set(this->rect().share.y, part); }
  // Shares the room that is left in its row or column with the others that grow.
  Self& Grow(float weight = 1) { return Set(this->rect().grow, weight); }
  Self& Margin(Edges margin) { return Set(this->rect().margin, margin); }
  // Takes it out of its parent's flow and padding, and pins it to that point of the parent.
  Self& Anchor(Vec2 anchor) {
    this->rect().floating = true;
    return Set(this->rect().anchor, anchor);
  }
  Self& Offset(float x, float y) {
    this->node().SetLocalPosition({x, y, 0});
    return self();
  }

  // How it arranges its children.
  Self& Flowing(Flow flow) { return Set(this->rect().flow, flow); }
  Self& Padding(Edges padding) { return Set(this->rect().padding, padding); }
  Self& Gap(float gap) { return Set(this->rect().gap, gap); }
  Self& Justify(Align along) { return Set(this->rect().justify, along); }
  Self& AlignItems(Align across) { return Set(this->rect().align, across); }

 protected:
  template <class T>
  Self& Set(T& field, T value) {
    field = std::move(value);
    return self();
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class Rect final : public Widget<Rect> {
 public:
  // The node's Rect, which is added if it has none.
  static Rect& Of(engine::Node& node);

  // Its own size and place. Whatever has no fixed size shrinks when there is too little room.
  Vec2 size{kFit};
  Vec2 share{0};  // Of the parent; where it is not 0 it stands in for `size`.
  Vec2 min_size{0};
  Vec2 max_size{kUnlimited};
  float grow = 0;
  bool stretches = true;  // Where its parent would stretch it.
  // On these axes it keeps the size of its content, however little room there is.
  glm::bvec2 unbounded{false};
  Edges margin;
  // In a stack, or when floating: this point of it lies on the same point of its parent.
  Vec2 anchor = kCenter;
  bool floating = false;
  Vec2 pivot = kCenter;  // What it scales and turns about.

  // Its children. Inactive ones take no room.
  Flow flow = Flow::kStack;
  Edges padding;  // Also around the text or picture that it shows itself.
  float gap = 0;
  Align justify = Align::kCenter;  // Along a row or column.
  Align align = Align::kCenter;    // Across it.
  int columns = 1;
  bool clips = false;

  // Narrows where the branch takes touches. It gets the point in units from the centre.
  std::function<bool(Vec2)> hit_test;

  // What layout made of it, as of the end of the last frame or of UpdateLayout.
  struct Placed {
    Vec2 wanted{0};
    Vec2 size{0};
    Vec2 corner{0};                 // From its parent's top left to its own, y down.
    render::Transform2D to_screen;  // From units around its centre to pixels.
    std::optional<Area> clip;       // In pixels.
    float opacity = 1;
    std::vector<Rect*> children;
  };

  const Placed& placed() const { return placed_; }
  // Between pixels and units from its centre.
  Vec2 ToScreen(Vec2 local) const { return placed_.to_screen(local); }
  Vec2 ToLocal(Vec2 pixel) const;
  Area LocalArea() const { return Area::Around(Vec2(0), placed_.size); }
  Area InnerArea() const;  // Without the padding.
  // The pixels it spans, before any clipping.
  Area ScreenArea() const;
  // The running elements of its node, in order.
  const std::vector<Element*>& Elements() const;

 private:
  friend class Canvas;
  friend class Element;
  friend class Layout;

  Placed placed_;
  mutable std::vector<Element*> elements_;
  mutable bool elements_changed_ = true;
  bool is_canvas_ = false;
};

// A new child of `parent` that fits its content and carries a T.
template <class T = Rect, class... Args>
T& Add(engine::Node& parent, std::string name, Args&&... args) {
  engine::Node& node = parent.AddChild(std::move(name));
  Rect& rect = node.Add<Rect>();
  if constexpr (std::is_same_v<T, Rect>) {
    return rect;
  } else {
    return node.Add<T>(std::forward<Args>(args)...);
  }
}

}  // namespace ui
