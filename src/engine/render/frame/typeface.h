// The font files: which of them draws a letter, and the coverage of a glyph at a size. Each
// `render::Font` asks a fixed chain of the game's fonts first, then the system's fonts.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/font.h"

struct hb_font_t;

namespace render {

// One face of a font file, for as long as the program runs.
using FaceId = std::uint16_t;

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // Of its top left corner, from the pen.
  int top = 0;
  std::vector<std::uint8_t> coverage;  // Rows from the top.
};

// The face that draws a letter with its marks (a code point and those that join it, as UTF-32):
// the first of the chain that has them all, else the first system font that has them all; failing
// that, the first of the chain with its base letter, else a system font with it; else the first
// face, whose missing-letter box then stands for it.
FaceId FaceFor(Font font, std::u32string_view letter);
// A letter with its marks in the form that fonts draw: composed, so that Hangul sent as separate
// jamo is the syllable they spell, and a letter with an accent the one letter that stands for both.
std::u32string ComposedLetter(std::u32string_view letter);
// How often the system's fonts have been searched for a code point since the program started:
// once for each code point, however many letters it is in, while the few thousand last asked
// about are kept.
std::uint64_t SystemFontSearches();
// Joiners, direction marks, variation selectors and the rest of what every face draws as nothing,
// even one that has no glyph for it.
bool IsInvisible(char32_t c);
// The face that `font` draws with when nothing else is asked for.
FaceId FirstFaceOf(Font font);
// For shaping, with its scale in font units: divide by `UnitsPerEm` for ems.
hb_font_t* ShapingFontOf(FaceId face);
float UnitsPerEm(FaceId face);

// With an `outline`, the glyph grown by that many pixels all round.
GlyphBitmap RasterizeGlyph(FaceId face, std::uint32_t glyph, float pixel_size, float outline);

}  // namespace render
