/*
 * Moves a strip of tiles a little way for each arrow press. Move starts one glide at a time, and
 * Glide asks CanGlide before each frame's step.
 */
#include "shell/widgets/strip_pager.h"

#include "base/numbers.h"
#include "engine/ui/scroll_view.h"

namespace shell {
namespace {

// The arrows take the strip no farther than this towards either end.
constexpr float kStripStart = 0.1f;
constexpr float kStripEnd = 0.93f;
constexpr float kGlideTime = 0.25f;

bool CanGlide(const ui::ScrollView& strip, int direction) {
  const float position = strip.HorizontalNormalizedPosition();
  // A strip that fits its view never glides, which also keeps the content length above zero for
  // the division in Glide.
  return strip.ContentLength() > strip.ViewLength() &&
         (direction > 0 ? position < kStripEnd : position > kStripStart);
}

}  // namespace

void StripPager::Move(int direction) {
  if (Running() && !gliding_.Running()) gliding_ = StartRoutine(Glide(direction));
}

// It gathers speed as it goes.
engine::Routine StripPager::Glide(int direction) {
  auto& strip = node().Get<ui::ScrollView>();
  for (float time = 0; time < kGlideTime && CanGlide(strip, direction);) {
    time += engine::Time().real_delta;
    const auto step =
        static_cast<float>(base::RoundHalfEven(childWidth / strip.ContentLength() * 100) / 100);
    // The step is scaled by the time so far: with a step of 0.12, frames of 0.05 s move it 0.006,
    // then 0.012.
    strip.SetHorizontalNormalizedPosition(strip.HorizontalNormalizedPosition() +
                                          direction * step * time);
    co_await engine::NextFrame();
  }
}

}  // namespace shell
