#pragma once

#include <string>

namespace platform {

// One thing the player did. The window makes these, and so does a test.
struct InputEvent {
  enum class Kind { kPointerDown, kPointerMove, kPointerUp, kWheel, kBack, kText, kKey };
  // The keys that edit a text field.
  enum class Key { kNone, kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kEnter };

  Kind kind = Kind::kPointerMove;
  // For the pointer: pixels from the bottom left of the picture.
  float x = 0;
  float y = 0;
  float wheel = 0;  // Notches away from the player.
  std::string text;
  Key key = Key::kNone;
};

}  // namespace platform
