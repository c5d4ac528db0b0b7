#include "engine/render/font.h"

#include "base/text.h"
#include "engine/render/frame/typeface.h"

namespace render {
namespace {

// Text that was measured must fit into that measure, whatever the rounding on the way.
constexpr float kSlack = 1.0001f;

// How many characters from the start of `text` fit into `width`.
std::size_t CountFitting(Font font, float size, std::u32string_view text, float width) {
  float used = 0;
  for (std::size_t count = 0; count < text.size(); ++count) {
    used += AdvanceOf(font, text[count]);
    if (used * size > width * kSlack) return count;
  }
  return text.size();
}

std::u32string_view WithoutTrailingBlanks(std::u32string_view text) {
  return text.substr(0, text.find_last_not_of(U' ') + 1);
}

}  // namespace

FontMetrics MetricsOf(Font font) {
  if (font == Font::kIcons) return {.ascent = 1, .descent = 0, .cap_height = 1};
  return {.ascent = 1, .descent = 0.25f, .cap_height = 0.7f};
}

float TextWidth(Font font, float size, std::string_view line) {
  float width = 0;
  for (const char32_t character : base::DecodeUtf8(line)) width += AdvanceOf(font, character);
  return width * size;
}

std::vector<std::string> BreakLines(Font font, float size, std::string_view text, float width) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : base::Split(text, '\n')) {
    const std::u32string characters = base::DecodeUtf8(paragraph);
    std::u32string_view rest = characters;
    do {
      std::size_t end = CountFitting(font, size, rest, width);
      if (end == rest.size()) {
        lines.push_back(base::EncodeUtf8(rest));
        break;
      }
      const std::size_t blank = rest.rfind(U' ', end);
      end = blank != rest.npos && blank > 0 ? blank : std::max<std::size_t>(end, 1);
      lines.push_back(base::EncodeUtf8(WithoutTrailingBlanks(rest.substr(0, end))));
      rest.remove_prefix(std::min(rest.find_first_not_of(U' ', end), rest.size()));
    } while (!rest.empty());
  }
  return lines;
}

std::string Ellipsize(Font font, float size, std::string_view line, float width) {
  constexpr std::string_view kEllipsis = "…";
  const std::u32string characters = base::DecodeUtf8(line);
  if (CountFitting(font, size, characters, width) == characters.size()) return std::string(line);
  const float room = width - TextWidth(font, size, kEllipsis);
  const std::u32string kept = characters.substr(0, CountFitting(font, size, characters, room));
  return base::EncodeUtf8(WithoutTrailingBlanks(kept)).append(kEllipsis);
}

}  // namespace render
