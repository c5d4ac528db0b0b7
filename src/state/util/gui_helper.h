// Turns fractions of the screen into pixels.
#pragma once

namespace state {

// Both screen sizes must be set before use, as they have no defaults.
struct GUIHelper {
  struct Rect {
    float left;
    float top;
    float width;
    float height;
  };

  constexpr float WidthToPixel(float fraction) const { return fraction * screen_width; }
  constexpr float HeightToPixel(float fraction) const { return fraction * screen_height; }
  // On a 1000 by 500 screen, (0.1, 0.2, 0.5, 0.4) gives left 100, top 100, width 500, height 200.
  constexpr Rect MakeRect(float left, float top, float width, float height) const {
    return {WidthToPixel(left), HeightToPixel(top), WidthToPixel(width), HeightToPixel(height)};
  }

  float screen_width;
  float screen_height;
};

}  // namespace state
