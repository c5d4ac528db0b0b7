/*
 * Queues platform events in Feed and turns them into one frame's state in BeginFrame. The
 * per-frame answers are cleared there first, while held_ and pointer_ carry over from frame to
 * frame.
 */
#include "engine/scene/input.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace engine {

using Kind = platform::InputEvent::Kind;

bool InputState::TakeBackKey() { return std::exchange(back_, false); }

bool InputState::ShortcutPressed(char letter) const {
  return debug_keys && std::ranges::any_of(typing_, [&](const auto& event) {
           return base::EqualsIgnoreCase(event.text, {&letter, 1});
         });
}

void InputState::Feed(platform::InputEvent event) { pending_.push_back(std::move(event)); }

void InputState::BeginFrame() {
  pressed_ = released_ = back_ = false;
  wheel_ = 0;
  typing_.clear();
  quiet_ = pending_.empty();
  // Stops right after a press, release or back key and leaves the rest for the next frame. With
  // down, move, up queued, one frame applies the down and the next applies the move and the up.
  while (!pending_.empty() && !pressed_ && !released_ && !back_) {
    Apply(pending_.front());
    pending_.pop_front();
  }
}

void InputState::Apply(const platform::InputEvent& event) {
  switch (event.kind) {
    case Kind::kPointerDown:
      // A repeated down while already held is no new press.
      pressed_ = !std::exchange(held_, true);
      pointer_ = {event.x, event.y};
      break;
    case Kind::kPointerUp:
      released_ = std::exchange(held_, false);
      pointer_ = {event.x, event.y};
      break;
    case Kind::kPointerMove:
      pointer_ = {event.x, event.y};
      break;
    case Kind::kWheel:
      wheel_ += event.wheel;
      break;
    case Kind::kBack:
      back_ = true;
      break;
    case Kind::kText:
    case Kind::kKey:
      typing_.push_back(event);
      break;
  }
}

}  // namespace engine
