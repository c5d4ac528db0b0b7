/*
 * Scrolls the bar, either straight to one item or over several frames that each move it less.
 */
#include "puzzle/powers/power_scroller_script.h"

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace puzzle {

void PowerScrollerScript::SnapTo(const engine::Node& target) {
  ui::UpdateLayout();
  auto& view = node().Get<ui::ScrollView>();
  const engine::Vec2 corner = target.Get<ui::Rect>().placed().corner;
  view.ScrollTo(view.Direction() == ui::Axis::kHorizontal ? corner.x : corner.y);
}

engine::Routine PowerScrollerScript::Scroll(float sign) {
  auto& view = node().Get<ui::ScrollView>();
  // With moveDistance 0.1 and frames of 0.02 s, the steps are 0.1, 0.08, 0.06, 0.04 and 0.02,
  // about 0.3 altogether.
  for (float step = moveDistance; step > 0; step -= engine::Time().real_delta) {
    view.SetHorizontalNormalizedPosition(view.HorizontalNormalizedPosition() + sign * step);
    co_await engine::NextFrame();
  }
}

}  // namespace puzzle
