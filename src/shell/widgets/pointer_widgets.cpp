/*
 * Answers the pointer in three ways: by moving a pressed button's text, by showing a tooltip, and
 * by narrowing a node's touch area to a circle. Each widget hooks itself up in OnEnable.
 */
#include "shell/widgets/pointer_widgets.h"

#include "engine/ui/button.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/services/analytics/analytics_helper.h"

namespace shell {
namespace {

constexpr auto kTooltipLinger = 0.5s;

}  // namespace

void ButtonPressEventHandler::OnEnable() {
  auto& button = node().Get<ui::Button>();
  // The resting place is captured once here, so repeated presses cannot make the text drift.
  Listen(button.LookChanged, [this, &button, rest = ButtonText->LocalPosition()] {
    ButtonText->SetLocalPosition(button.Held() ? engine::Vec3(rest.x, MoveYPosition, 0) : rest);
  });
}

void ButtonTooltip::OnEnable() {
  auto& pointer = ui::PointerEvents::Of(node());
  Listen(pointer.Entered, &ButtonTooltip::OnPointerEnter);
  Listen(pointer.Exited, [this] { Restart(hiding_, HideSoon()); });
}

void ButtonTooltip::OnPointerEnter() {
  // A pointer that comes back within the half second must cancel the pending hide, or the tooltip
  // would vanish under it.
  hiding_.Stop();
  Show(true);
  AnalyticsHelper::Instance().TrackEvent(
      events::kProfileTooltipClicked,
      TextParameters{{"ScreenName", CommonCanvasManager::GetScreenSourceName()},
                     {"TooltipName", Tooltip->Text()}});
}

engine::Routine ButtonTooltip::HideSoon() {
  co_await engine::Wait(kTooltipLinger);
  Show(false);
}

void ButtonTooltip::Show(bool shown) {
  Tooltip->SetVisible(shown);
  TooltipBackground->SetActive(shown);
}

void CircleGraphic::OnEnable() {
  ui::Rect::Of(node()).hit_test = [this](engine::Vec2 point) {
    // With a Radius of 50 a point 49 away hits and one 50 away misses; a Radius of 0 takes
    // nothing.
    return glm::length(point) < Radius;
  };
}

void CircleGraphic::OnDisable() { ui::Rect::Of(node()).hit_test = nullptr; }

}  // namespace shell
