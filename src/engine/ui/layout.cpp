#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace ui {
namespace {

auto InFlow(const Rect& rect) {
  return rect.placed().children | std::views::filter([](Rect* child) { return !child->floating; });
}

// How much of the spare room goes before the item.
float Lead(Align align) { return align == Align::kStart ? 0 : align == Align::kEnd ? 1 : 0.5f; }

int GridLines(const Rect& grid, int axis, int cells) {
  const int columns = std::max(grid.columns, 1);
  return axis == 0 ? columns : (cells + columns - 1) / columns;
}

// One of several lengths that share some room.
struct Claim {
  float* length;
  float weight;
  float least;
  float most;
};

// Shares `room` out by weight. Whoever runs into a limit stays there, and the rest share again.
void ShareOut(float room, std::vector<Claim> claims) {
  constexpr float kNegligible = 0.01f;
  while (!claims.empty()) {
    float weights = 0;
    for (const Claim& claim : claims) weights += claim.weight;
    const float level = room / weights;
    float excess = -room;
    for (const Claim& claim : claims) {
      *claim.length = std::max(claim.least, std::min(level * claim.weight, claim.most));
      excess += *claim.length;
    }
    if (std::abs(excess) < kNegligible) return;
    const auto settled = std::erase_if(claims, [&](const Claim& claim) {
      const bool limited = (*claim.length - level * claim.weight) * excess > 0;
      if (limited) room -= *claim.length;
      return limited;
    });
    if (settled == 0) return;
  }
}

}  // namespace

void Layout::Run(Rect& canvas, Vec2 screen_size, float scale) {
  Collect(canvas);
  canvas.placed_.size = screen_size / scale;
  for (const int axis : {0, 1}) {
    const Layout layout(axis, canvas.placed_.size[axis]);
    layout.Measure(canvas);
    layout.Arrange(canvas);
  }
  canvas.placed_.to_screen = {{scale, 0}, {0, scale}, screen_size / 2.f};
  canvas.placed_.opacity = canvas.node().WorldOpacity();
  Project(canvas);
}

void Layout::Collect(Rect& rect) {
  rect.placed_.children.clear();
  for (const auto& node : rect.node().Children()) {
    if (!node->Active()) continue;
    Rect& child = Rect::Of(*node);
    if (child.is_canvas_) continue;
    rect.placed_.children.push_back(&child);
    Collect(child);
  }
}

void Layout::Measure(Rect& rect) const {
  for (Rect* child : rect.placed_.children) Measure(*child);
  float length = rect.size[axis_];
  if (!IsFixed(rect)) {
    length = MeasureChildren(rect);
    const float width = rect.placed_.size.x - rect.padding.Total().x;
    for (const Element* element : rect.Elements()) {
      length =
          std::max(length, axis_ == 0 ? element->ContentWidth() : element->ContentHeight(width));
    }
    length += Around(rect.padding);
  }
  rect.placed_.wanted[axis_] = Limited(rect, length);
}

float Layout::MeasureChildren(const Rect& rect) const {
  int count = 0;
  float largest = 0;
  float rigid = 0;
  float weights = 0;
  float level = 0;  // What each unit of `grow` must get for all who grow to be content.
  for (const Rect* child : InFlow(rect)) {
    const float wanted = child->placed_.wanted[axis_];
    ++count;
    largest = std::max(largest, wanted + Around(child->margin));
    rigid += Around(child->margin) + (child->grow > 0 ? 0 : wanted);
    if (child->grow > 0) {
      weights += child->grow;
      level = std::max(level, wanted / child->grow);
    }
  }
  if (count == 0) return 0;
  if (RunsAlong(rect)) return rigid + level * weights + rect.gap * (count - 1);
  if (rect.flow != Flow::kGrid) return largest;
  return (largest + rect.gap) * GridLines(rect, axis_, count) - rect.gap;
}

void Layout::Arrange(Rect& rect) const {
  if (rect.placed_.children.empty()) return;
  const float length = rect.placed_.size[axis_];
  const Span inside{Before(rect.padding), std::max(length - Around(rect.padding), 0.f)};
  if (RunsAlong(rect)) {
    ArrangeAlong(rect, inside);
  } else if (rect.flow == Flow::kGrid) {
    ArrangeGrid(rect, inside);
  } else {
    const auto align = rect.flow == Flow::kStack ? std::nullopt : std::optional(rect.align);
    for (Rect* child : InFlow(rect)) Place(*child, inside, align, inside.length);
  }
  for (Rect* child : rect.placed_.children) {
    if (child->floating) Place(*child, {0, length}, std::nullopt, canvas_length_);
    Arrange(*child);
  }
}

void Layout::ArrangeAlong(const Rect& rect, Span inside) const {
  // Those that grow get what the others leave. When nothing is left, the longest of the others
  // give way first.
  std::vector<Claim> growing;
  int count = 0;
  float spare = inside.length + rect.gap;
  for (Rect* child : InFlow(rect)) {
    float& length = child->placed_.size[axis_];
    length = child->grow > 0 ? child->min_size[axis_] : child->placed_.wanted[axis_];
    if (child->grow > 0) growing.push_back({&length, child->grow, length, child->max_size[axis_]});
    spare -= length + Around(child->margin) + rect.gap;
    ++count;
  }
  const auto absorb_spare = [&spare](const std::vector<Claim>& claims) {
    for (const Claim& claim : claims) spare += *claim.length;
    ShareOut(spare, claims);
    for (const Claim& claim : claims) spare -= *claim.length;
  };
  if (spare >= 0) {
    absorb_spare(growing);
  } else {
    std::vector<Claim> shrinking;
    for (Rect* child : InFlow(rect)) {
      float& length = child->placed_.size[axis_];
      if (!IsFixed(*child)) shrinking.push_back({&length, 1, child->min_size[axis_], length});
    }
    absorb_spare(shrinking);
  }

  const bool spread = rect.justify == Align::kStretch && count > 1 && spare > 0;
  const float gap = rect.gap + (spread ? spare / (count - 1) : 0);
  float next = inside.start + (spread ? 0 : spare * Lead(rect.justify));
  for (Rect* child : InFlow(rect)) {
    child->placed_.corner[axis_] = next + Before(child->margin);
    next += child->placed_.size[axis_] + Around(child->margin) + gap;
  }
}

void Layout::ArrangeGrid(const Rect& rect, Span inside) const {
  const int count = static_cast<int>(std::ranges::distance(InFlow(rect)));
  if (count == 0) return;
  const float used = axis_ == 0 ? inside.length : std::min(inside.length, MeasureChildren(rect));
  const float pitch = (used + rect.gap) / GridLines(rect, axis_, count);
  const float start = inside.start + (inside.length - used) * Lead(rect.justify);
  const int columns = GridLines(rect, 0, count);
  int index = 0;
  for (Rect* child : InFlow(rect)) {
    const int line = axis_ == 0 ? index % columns : index / columns;
    Place(*child, {start + line * pitch, pitch - rect.gap}, Align::kStretch, pitch - rect.gap);
    ++index;
  }
}

// Without `align`, and where it is not stretched after all, the child goes by its anchor.
void Layout::Place(Rect& child, Span slot, std::optional<Align> align, float limit) const {
  const float margins = Around(child.margin);
  const float wanted = child.placed_.wanted[axis_];
  float length = wanted;
  if (child.share[axis_] > 0) {
    length = slot.length * child.share[axis_] - margins;
  } else if (!IsFixed(child)) {
    const bool stretched = align == Align::kStretch && child.stretches;
    length = stretched ? slot.length - margins : std::min(wanted, limit - margins);
  }
  length = Limited(child, child.unbounded[axis_] ? std::max(length, wanted) : length);

  const float anchor = axis_ == 0 ? child.anchor.x : 1 - child.anchor.y;
  const float lead = align && align != Align::kStretch ? Lead(*align) : anchor;
  child.placed_.size[axis_] = length;
  child.placed_.corner[axis_] =
      slot.start + Before(child.margin) + (slot.length - margins - length) * lead;
}

void Layout::Project(Rect& rect) {
  const Rect::Placed& above = rect.placed_;
  std::optional<Area> clip = above.clip;
  if (rect.clips) clip = clip ? clip->Intersection(rect.ScreenArea()) : rect.ScreenArea();
  const auto turned = [&above](Vec2 v) {
    return above.to_screen.x_axis * v.x + above.to_screen.y_axis * v.y;
  };

  for (Rect* child : above.children) {
    Rect::Placed& placed = child->placed_;
    const engine::Node& node = child->node();
    const Vec2 x_axis = Vec2(node.LocalRotation() * engine::kRight) * node.Scale().x;
    const Vec2 y_axis = Vec2(node.LocalRotation() * engine::kUp) * node.Scale().y;
    const Vec2 home = (placed.corner + (placed.size - above.size) / 2.f) * Vec2(1, -1);
    const Vec2 pivot = (child->pivot - kCenter) * placed.size;
    const Vec2 center =
        home + Vec2(node.LocalPosition()) + pivot - x_axis * pivot.x - y_axis * pivot.y;
    placed.to_screen = {turned(x_axis), turned(y_axis), above.to_screen(center)};
    placed.opacity = above.opacity * node.opacity;
    placed.clip = clip;
    Project(*child);
  }
}

bool Layout::RunsAlong(const Rect& rect) const {
  return rect.flow == (axis_ == 0 ? Flow::kRow : Flow::kColumn);
}

float Layout::Limited(const Rect& rect, float length) const {
  return std::max(rect.min_size[axis_], std::min(length, rect.max_size[axis_]));
}

}  // namespace ui
