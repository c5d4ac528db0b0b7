/*
 * Converts between pixels and a rectangle's own units from the placement in `placed_`, and keeps a
 * list of the node's running elements. An element that starts or stops running marks that list
 * stale. The next call of Elements() rebuilds it, so reading it repeatedly costs nothing more.
 */
#include "engine/ui/rect.h"

#include <cmath>

namespace ui {

Rect& Element::rect() const { return Rect::Of(node()); }

void Element::OnRunningChanged(bool /*running*/) {
  if (Rect* own = node().Find<Rect>()) own->elements_changed_ = true;
}

Rect& Rect::Of(engine::Node& node) {
  Rect* found = node.Find<Rect>();
  return found ? *found : node.Add<Rect>().Fill();
}

Vec2 Rect::ToLocal(Vec2 pixel) const {
  const auto& [x, y, origin] = placed_.to_screen;
  // Solves for the two axes by Cramer's rule: with x = (2, 0), y = (0, 2) and origin (10, 10),
  // pixel (14, 10) gives (8, 0) / 4 = (2, 0).
  const float determinant = x.x * y.y - x.y * y.x;
  // No point lies on something shrunk to nothing.
  if (std::abs(determinant) < 1e-9f) return Vec2(kUnlimited);
  const Vec2 p = pixel - origin;
  return Vec2(p.x * y.y - p.y * y.x, x.x * p.y - x.y * p.x) / determinant;
}

Area Rect::InnerArea() const {
  const Area outer = LocalArea();
  return {outer.min + Vec2(padding.left, padding.bottom),
          outer.max - Vec2(padding.right, padding.top)};
}

Area Rect::ScreenArea() const {
  const auto& [x, y, origin] = placed_.to_screen;
  return Area::Around(origin, glm::abs(x) * placed_.size.x + glm::abs(y) * placed_.size.y);
}

const std::vector<Element*>& Rect::Elements() const {
  if (std::exchange(elements_changed_, false)) {
    elements_.clear();
    for (const auto& component : node().Components()) {
      auto* element = dynamic_cast<Element*>(component.get());
      if (element && element != this && element->Running()) elements_.push_back(element);
    }
  }
  return elements_;
}

}  // namespace ui
