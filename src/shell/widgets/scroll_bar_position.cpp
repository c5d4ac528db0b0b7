/*
 * Places a scroll view at a chosen button and glides it on to the next. OnStart jumps straight to
 * the button in count; OnUpdate moves count on and starts Glide, which reads count anew in each
 * frame.
 */
#include "shell/widgets/scroll_bar_position.h"

#include "base/log.h"
#include "engine/scene/find.h"
#include "engine/scene/input.h"
#include "engine/ui/scroll_view.h"

namespace shell {
namespace {

constexpr float kRestingPosition = 0.65f;
constexpr float kGlideSeconds = 0.25f;

}  // namespace

void ScrollBarPosition::OnStart() {
  if (buttons.empty()) return;
  node().Get<ui::ScrollView>().SetVerticalNormalizedPosition(
      PositionOfButton(engine::ScreenSize().x));
}

void ScrollBarPosition::OnUpdate() {
  // A press during a glide is dropped, so count cannot change under it.
  if (buttons.empty() || gliding_.Running() || !engine::Input().ShortcutPressed('a')) return;
  // Wraps round: with three buttons, 2 is followed by 0.
  count = (count + 1) % std::ssize(buttons);
  base::LogInfo("Scrolling to button {}", count);
  Restart(gliding_, Glide());
}

float ScrollBarPosition::PositionOfButton(float screen_length) const {
  // A button at y -200 with a length of 1000 gives -0.2 + 0.65 = 0.45.
  return buttons.at(count)->LocalPosition().y / screen_length + kRestingPosition;
}

engine::Routine ScrollBarPosition::Glide() {
  auto& view = node().Get<ui::ScrollView>();
  for (float t = 0; t < kGlideSeconds;) {
    t += engine::Time().delta;
    view.SetVerticalNormalizedPosition(engine::Lerp(view.VerticalNormalizedPosition(),
                                                    PositionOfButton(engine::ScreenSize().y), t));
    co_await engine::NextFrame();
  }
}

}  // namespace shell
