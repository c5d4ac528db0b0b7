#pragma once

#include <deque>
#include <vector>

#include "engine/scene/math.h"
#include "platform/input_event.h"

namespace engine {

// What the player is doing in this frame. A press and its release never share a frame, so the
// quickest tap is still seen held.
class InputState {
 public:
  // Pixels from the bottom left of the picture.
  Vec2 Pointer() const { return pointer_; }
  bool PointerPressed() const { return pressed_; }
  bool PointerHeld() const { return held_; }
  bool PointerReleased() const { return released_; }
  float Wheel() const { return wheel_; }

  // True for the first to ask in a frame in which the back key went down.
  bool TakeBackKey();
  // A letter typed in this frame, as a shortcut. Never true unless `debug_keys` is set.
  bool ShortcutPressed(char letter) const;
  // This frame's text and editing keys, in order, for the focused text field.
  const std::vector<platform::InputEvent>& Typing() const { return typing_; }

  // Nothing came in this frame, and the pointer is not held down.
  bool Quiet() const { return quiet_ && !held_; }

  void Feed(platform::InputEvent event);
  bool HasPendingEvents() const { return !pending_.empty(); }
  void BeginFrame();

  bool debug_keys = false;

 private:
  void Apply(const platform::InputEvent& event);

  std::deque<platform::InputEvent> pending_;
  std::vector<platform::InputEvent> typing_;
  Vec2 pointer_{-1};
  float wheel_ = 0;
  bool pressed_ = false;
  bool held_ = false;
  bool released_ = false;
  bool back_ = false;
  bool quiet_ = true;
};

InputState& Input();

}  // namespace engine
