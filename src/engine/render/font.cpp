#include "engine/render/font.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "engine/render/frame/shaping.h"

namespace render {
namespace {

// Text that was measured must fit into that measure, whatever the rounding on the way.
constexpr float kSlack = 1.0001f;
constexpr std::string_view kEllipsis = "…";

std::string_view WithoutTrailingBlanks(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool Fits(Font font, float size, std::string_view line, float width) {
  return TextWidth(font, size, line) <= width * kSlack;
}

// The last of `ends` (in order, each after `start`) at which the text from `start` fits into
// `width` once `made` has made a line of it, or none. The whole text, shaped, guesses at it with
// `room` for the text alone, and the guess is then tried, since letters may lie otherwise apart
// on a line of their own.
template <class Made>
std::optional<std::size_t> LastFitting(Font font, float size, const ShapedLine& shaped,
                                       std::size_t start, const std::vector<std::size_t>& ends,
                                       float room, float width, Made made) {
  std::size_t guess = 0;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    if (shaped.WidthOf(start, ends[i]) * size > room * kSlack) break;
    guess = i + 1;
  }
  guess = std::min(guess + 1, ends.size());
  for (std::size_t i = guess; i-- > 0;) {
    if (Fits(font, size, made(ends[i]), width)) return ends[i];
  }
  return std::nullopt;
}

template <class Offset>
std::vector<std::size_t> After(const std::vector<Offset>& ends, std::size_t start) {
  std::vector<std::size_t> after;
  for (const Offset end : ends) {
    if (end > start) after.push_back(end);
  }
  return after;
}

}  // namespace

FontMetrics MetricsOf(Font font) {
  if (font == Font::kIcons) return {.ascent = 1, .descent = 0, .cap_height = 1};
  return {.ascent = 1, .descent = 0.25f, .cap_height = 0.7f};
}

float TextWidth(Font font, float size, std::string_view line) {
  return Shape(font, line)->width * size;
}

std::vector<std::string> BreakLines(Font font, float size, std::string_view text, float width) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : base::Split(text, '\n')) {
    const std::shared_ptr<const ShapedLine> shaped = Shape(font, paragraph);
    const std::vector<std::size_t> breaks = LineBreaksOf(paragraph);
    const std::string_view all = paragraph;
    std::size_t start = 0;
    do {
      const auto line_to = [&](std::size_t end) {
        return WithoutTrailingBlanks(all.substr(start, end - start));
      };
      std::optional<std::size_t> end =
          LastFitting(font, size, *shaped, start, After(breaks, start), width, width, line_to);
      // A word wider than the line is cut where it reaches the edge, after one character at least.
      if (!end) {
        const std::vector<std::size_t> characters = After(shaped->characters, start);
        end = LastFitting(font, size, *shaped, start, characters, width, width, line_to)
                  .value_or(characters.empty() ? all.size() : characters.front());
      }
      lines.emplace_back(line_to(*end));
      start = std::min(all.find_first_not_of(' ', *end), all.size());
    } while (start < all.size());
  }
  return lines;
}

std::string Ellipsize(Font font, float size, std::string_view line, float width) {
  if (Fits(font, size, line, width)) return std::string(line);
  const std::shared_ptr<const ShapedLine> shaped = Shape(font, line);
  const auto cut_at = [&](std::size_t end) {
    return std::string(WithoutTrailingBlanks(line.substr(0, end))).append(kEllipsis);
  };
  const float room = width - TextWidth(font, size, kEllipsis);
  const std::optional<std::size_t> end =
      LastFitting(font, size, *shaped, 0, After(shaped->characters, 0), room, width, cut_at);
  if (end) return cut_at(*end);
  return std::string(kEllipsis);
}

}  // namespace render
