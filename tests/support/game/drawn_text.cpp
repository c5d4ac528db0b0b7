/*
 * Checks the order in which parts of a line appear on screen by shaping the whole line and
 * measuring where each part's glyphs fall. Shaping the line in one piece matters, because the
 * order of mixed scripts depends on their neighbours.
 */
#include "support/game/drawn_text.h"

#include <algorithm>
#include <limits>

#include "engine/render/font.h"
#include "engine/render/frame/shaping.h"

namespace support {

testing::AssertionResult DrawnInOrder(std::string_view line,
                                      const std::vector<std::string_view>& parts) {
  struct Span {
    std::size_t from = 0, to = 0;
    // Inside out at first, so the first glyph that belongs to the part sets both edges.
    float left = std::numeric_limits<float>::infinity();
    float right = -std::numeric_limits<float>::infinity();
  };
  std::vector<Span> spans;
  for (const std::string_view part : parts) {
    const std::size_t at = line.find(part);
    // An empty part would be found at 0 yet own no glyph, so it is refused too.
    if (at == line.npos || part.empty()) {
      return testing::AssertionFailure() << "\"" << part << "\" is not in \"" << line << "\"";
    }
    spans.push_back({.from = at, .to = at + part.size()});
  }
  float pen = 0;
  for (const render::ShapedGlyph& glyph : render::Shape(render::Font::kMedium, line)->glyphs) {
    for (Span& span : spans) {
      // Clusters are offsets into the line: in "ab cd" the part "cd" owns clusters 3 and 4.
      if (glyph.cluster < span.from || glyph.cluster >= span.to) continue;
      span.left = std::min(span.left, pen);
      span.right = std::max(span.right, pen + glyph.advance);
    }
    pen += glyph.advance;
  }
  // A little overlap is a kerned pair, not a part out of its place.
  constexpr float kKerning = 0.05f;
  for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
    // With the next part starting at 2.00, a right edge of 2.03 passes and one of 2.06 fails.
    if (spans[i].right > spans[i + 1].left + kKerning) {
      return testing::AssertionFailure() << "\"" << parts[i] << "\" is drawn right of \""
                                         << parts[i + 1] << "\" in \"" << line << "\"";
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace support
