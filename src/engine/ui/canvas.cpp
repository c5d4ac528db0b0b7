/*
 * Lays out, paints and hit-tests the trees of Rects under running canvases. CanvasSystem, one per
 * stage, ties them to the frame: InputReady routes the pointer against the placement made at the
 * end of the frame before, and FrameEnded makes the next one. Painting walks children from back to
 * front, hit testing the other way round. NodeAt, MoveToPixel and VisibleLabels lay out first and
 * so see changes of the current frame, while ScreenArea and VisibleArea read the last placement.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/scene/find.h"
#include "engine/scene/stage.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"

namespace ui {
namespace {

using engine::Node;

// Shadows and outlines reach no further than this out of a rectangle, in units.
constexpr float kOverhang = 48;

// In the order they are drawn.
std::vector<Canvas*> RunningCanvases() {
  std::vector<Canvas*> canvases;
  for (render::Overlay* overlay : render::Overlay::All()) {
    if (auto* canvas = dynamic_cast<Canvas*>(overlay)) canvases.push_back(canvas);
  }
  // Canvases without a running camera sort as if by the highest order, so they lie above those
  // that go through one. Ties keep the order of Overlay::All().
  std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
    const bool through_camera = canvas->camera && canvas->camera->Running();
    return std::pair(through_camera ? canvas->camera->order : std::numeric_limits<int>::max(),
                     canvas->sort_order);
  });
  return canvases;
}

// The part of `area` that is on the screen and inside the rect's clip.
Area Unclipped(const Rect& rect, Area area) {
  area = area.Intersection({Vec2(0), engine::ScreenSize()});
  return rect.placed().clip ? area.Intersection(*rect.placed().clip) : area;
}

Node* TopmostAt(const Rect& rect, Vec2 pixel) {
  if (!rect.node().Active()) return nullptr;
  // The clip and hit_test can close off the whole branch, but the rect's own area can't: a child
  // that sticks out of its parent is still found.
  if (rect.placed().clip && !rect.placed().clip->Contains(pixel)) return nullptr;
  if (rect.hit_test && !rect.hit_test(rect.ToLocal(pixel))) return nullptr;
  for (const Rect* child : rect.placed().children | std::views::reverse) {
    if (Node* found = TopmostAt(*child, pixel)) return found;
  }
  const bool takes =
      rect.takes_touches || std::ranges::any_of(rect.Elements(), &Element::takes_touches);
  return takes && rect.LocalArea().Contains(rect.ToLocal(pixel)) ? &rect.node() : nullptr;
}

Node* TopmostAt(Vec2 pixel) {
  const auto canvases = RunningCanvases();
  for (const Canvas* canvas : canvases | std::views::reverse) {
    if (Node* found = TopmostAt(Rect::Of(*canvas), pixel)) return found;
  }
  return nullptr;
}

void PaintBranch(const Rect& rect, render::DrawList& list, float overhang) {
  const Rect::Placed& placed = rect.placed();
  if (placed.opacity <= 0 || !rect.node().Active()) return;
  // Culling skips just this rect's own elements, since children may lie elsewhere.
  if (!rect.Elements().empty() && !Unclipped(rect, rect.ScreenArea().Grown(overhang)).Empty()) {
    for (const Element* element : rect.Elements()) {
      list.state = {placed.to_screen, std::min(placed.opacity, 1.f), placed.clip};
      element->Draw(list, rect.LocalArea());
    }
  }
  for (const Rect* child : placed.children) PaintBranch(*child, list, overhang);
}

void CollectLabels(const Rect& rect, std::vector<Label*>& labels) {
  if (rect.placed().opacity <= 0) return;
  for (Element* element : rect.Elements()) {
    auto* label = dynamic_cast<Label*>(element);
    if (label && !label->Text().empty() && !Unclipped(rect, rect.ScreenArea()).Empty()) {
      labels.push_back(label);
    }
  }
  for (const Rect* child : rect.placed().children) CollectLabels(*child, labels);
}

// The node's Rect, if it is on a running canvas.
const Rect* ShownRect(const Node& node) {
  const Canvas* canvas = node.FindAbove<Canvas>();
  return node.Active() && canvas && canvas->Running() ? node.Find<Rect>() : nullptr;
}

// Joins the canvases to the stage's frame.
class CanvasSystem {
 public:
  static CanvasSystem& Current() { return engine::Stage::Current().Shared<CanvasSystem>(); }

  CanvasSystem() {
    engine::Stage& stage = engine::Stage::Current();
    subscriptions_ +=
        stage.InputReady.Subscribe([this] { router.Route(TopmostAt(engine::Input().Pointer())); });
    subscriptions_ += stage.FrameEnded.Subscribe(&UpdateLayout);
  }

  PointerRouter router;

 private:
  base::Subscriptions subscriptions_;
};

}  // namespace

void Canvas::OnCreate() {
  Rect::Of(node()).is_canvas_ = true;
  // Called for its effect: the first call creates the system and its subscriptions.
  CanvasSystem::Current();
}

// Its children may be destroyed before it is laid out again.
void Canvas::OnDisable() { Rect::Of(node()).placed_.children.clear(); }

float Canvas::Scale() {
  // The smaller ratio keeps the whole design in view: a screen twice as wide as the design but
  // equally high gives 1. The floor of one pixel keeps the scale above 0.
  const Vec2 ratio = glm::max(engine::ScreenSize(), 1.f) / kDesignSize;
  return std::min(ratio.x, ratio.y);
}

void Canvas::Paint(render::DrawList& list) {
  PaintBranch(Rect::Of(node()), list, kOverhang * Scale());
}

void UpdateLayout() {
  for (const Canvas* canvas : RunningCanvases()) {
    Layout::Run(Rect::Of(*canvas), engine::ScreenSize(), Canvas::Scale());
  }
}

bool IsPointerOverUi() { return CanvasSystem::Current().router.IsOverUi(); }

Node* NodeAt(Vec2 pixel) {
  UpdateLayout();
  return TopmostAt(pixel);
}

Area ScreenArea(const Node& node) {
  const Rect* rect = ShownRect(node);
  return rect ? rect->ScreenArea() : Area{};
}

Area VisibleArea(const Node& node) {
  const Rect* rect = ShownRect(node);
  return rect ? Unclipped(*rect, rect->ScreenArea()) : Area{};
}

void MoveToPixel(Node& node, Vec2 pixel) {
  UpdateLayout();
  const Rect* rect = ShownRect(node);
  const Rect* parent = rect ? ShownRect(*node.Parent()) : nullptr;
  if (!parent || parent->ScreenArea().Empty()) return;
  // Both points go into the parent's space, where local positions count. If the node's origin is
  // at (10, 5) there and the pixel at (30, 0), the shift is (20, -5).
  const Vec2 shift = parent->ToLocal(pixel) - parent->ToLocal(rect->ToScreen(Vec2(0)));
  node.SetLocalPosition(node.LocalPosition() + engine::Vec3(shift, 0));
}

std::vector<Label*> VisibleLabels() {
  UpdateLayout();
  std::vector<Label*> labels;
  // Canvases and children are walked in drawing order, so the labels come out from back to front.
  for (const Canvas* canvas : RunningCanvases()) CollectLabels(Rect::Of(*canvas), labels);
  return labels;
}

}  // namespace ui
