// The font files: which of them has a character, how wide it is, and its coverage at a size.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/font.h"

namespace render {

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // Of its top left corner, from the pen.
  int top = 0;
  std::vector<std::uint8_t> coverage;  // Rows from the top.
};

// For size 1.
float AdvanceOf(Font font, char32_t character);
// How far right of the pen the character is drawn, for size 1.
float OffsetOf(Font font, char32_t character);
// With an `outline`, the character grown by that many pixels all round.
GlyphBitmap RasterizeGlyph(Font font, char32_t character, float pixel_size, float outline);

}  // namespace render
