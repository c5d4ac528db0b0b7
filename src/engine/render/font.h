// Measuring and breaking text. All lengths are in the unit that `size` is given in (the height of
// an em) and scale exactly with it, so a layout is the same in any window, and needs none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace render {

// The two text fonts fall back on others for the scripts they lack. The characters of kIcons are
// the Material icons, each filling an em square that is centred in its line.
// kBoldFigures is kBold with digits of one width, for clocks: neither a pair of digits nor a tick
// moves the rest.
enum class Font { kBold, kMedium, kIcons, kBoldFigures };

// Heights above the baseline, for size 1.
struct FontMetrics {
  float ascent = 0;
  float descent = 0;  // Below the baseline, as a positive number.
  float cap_height = 0;

  float LineHeight() const { return ascent + descent; }
};

FontMetrics MetricsOf(Font font);

// The width of one line of UTF-8 text.
float TextWidth(Font font, float size, std::string_view line);

// Where a caret at `byte` of `line` (the start of a character, or the end) stands, from the line's
// left as it is drawn: after the character before it, on the side that its run reads towards, and
// before the first character at the start. In a line that reads from the left alone, that is the
// width of the text before it.
float CaretX(Font font, float size, std::string_view line, std::size_t byte);

// The byte of `line` whose caret stands nearest to `x`, from the line's left.
std::size_t NearestCaret(Font font, float size, std::string_view line, float x);

// Breaks at every "\n", between words so that no line is wider than `width`, and inside a word
// that is wider by itself. Always gives at least one line. Given `most`, gives that many at most,
// the first, and reads only as much of the text as they and one line more can hold: where that
// leaves out more than blanks, a line "…" stands for the rest, room allowing.
std::vector<std::string> BreakLines(Font font, float size, std::string_view text, float width,
                                    std::size_t most = SIZE_MAX);

// Whether `line` is drawn whole: one longer than any screen shows is drawn as its start and an
// ellipsis, which stands for the rest when it is measured.
bool DrawsWhole(Font font, std::string_view line);

// `line` itself if it is drawn whole and fits into `width`, else as much of it as fits with an
// ellipsis behind it.
std::string Ellipsize(Font font, float size, std::string_view line, float width);

}  // namespace render
