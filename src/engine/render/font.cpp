#include "engine/render/font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <span>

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

// How wide each part of a paragraph is, as the paragraph shaped as a whole has it: a close guess
// at its width on a line of its own.
class Guess {
 public:
  Guess(const ShapedLine& shaped, std::string_view text) : text_(text), before_(text.size() + 1) {
    for (const ShapedGlyph& glyph : shaped.glyphs) before_.at(glyph.cluster + 1) += glyph.advance;
    std::partial_sum(before_.begin(), before_.end(), before_.begin());
  }

  // Without the blanks at its end, which a line leaves out.
  float WidthOf(std::size_t from, std::size_t to) const {
    to = from + WithoutTrailingBlanks(text_.substr(from, to - from)).size();
    return before_[to] - before_[from];
  }

 private:
  std::string_view text_;
  std::vector<float> before_;  // Of the bytes before each.
};

// The last of `ends` (in order) at which the text from `start` fits into `width` once `made` has
// made a line of it, or none. The guess, with `room` for the text alone, says where to try
// first; the few ends before it come next, and then the rest by halves. An end that the guess
// puts well beyond the room is not tried, so a long text is never shaped whole for each line.
template <class Made>
std::optional<std::size_t> LastFitting(Font font, float size, const Guess& guess, std::size_t start,
                                       const std::vector<std::size_t>& all_ends, float room,
                                       float width, Made made) {
  constexpr int kCloseTries = 4;
  constexpr float kLeeway = 0.5f;  // In ems: what joining and kerning may change at a cut.
  const auto first = std::ranges::upper_bound(all_ends, start);
  const std::span<const std::size_t> ends(first, all_ends.end());
  const auto fits = [&](std::size_t i) { return Fits(font, size, made(ends[i]), width); };
  std::size_t end = 0;
  while (end < ends.size() && guess.WidthOf(start, ends[end]) * size <= room * kSlack) ++end;
  if (end < ends.size() && guess.WidthOf(start, ends[end]) <= room / size + kLeeway) ++end;
  for (int tries = 0; end > 0 && tries < kCloseTries; ++tries, --end) {
    if (fits(end - 1)) return ends[end - 1];
  }
  std::optional<std::size_t> found;
  for (std::size_t low = 0; low < end;) {
    const std::size_t middle = (low + end) / 2;
    if (fits(middle)) {
      found = ends[middle];
      low = middle + 1;
    } else {
      end = middle;
    }
  }
  return found;
}

// Where a character is drawn, for size 1.
struct Extent {
  float left = INFINITY;
  float right = -INFINITY;
  bool right_to_left = false;
};

// The edges of each character of `shaped` that draws something, by the byte it begins at. A glyph
// that draws several characters, a ligature say, is shared among them evenly, in its run's
// direction.
std::map<std::size_t, Extent> CharacterExtents(const ShapedLine& shaped) {
  const std::vector<std::size_t>& starts = shaped.characters;
  std::map<std::size_t, Extent> clusters;
  float pen = 0;
  for (const ShapedGlyph& glyph : shaped.glyphs) {
    const std::size_t start = *std::prev(std::ranges::upper_bound(starts, glyph.cluster));
    Extent& extent = clusters[start];
    extent.left = std::min(extent.left, pen);
    extent.right = std::max(extent.right, pen + glyph.advance);
    extent.right_to_left = glyph.right_to_left;
    pen += glyph.advance;
  }
  std::map<std::size_t, Extent> characters;
  for (auto cluster = clusters.begin(); cluster != clusters.end(); ++cluster) {
    const auto next = std::next(cluster);
    const std::size_t end = next == clusters.end() ? starts.back() : next->first;
    const auto first = std::ranges::lower_bound(starts, cluster->first);
    const auto last = std::max(std::ranges::lower_bound(starts, end), first + 1);
    const Extent& whole = cluster->second;
    const float share = (whole.right - whole.left) / static_cast<float>(last - first);
    for (auto at = first; at != last; ++at) {
      const auto i = static_cast<float>(at - first);
      const float left =
          whole.right_to_left ? whole.right - (i + 1) * share : whole.left + i * share;
      characters[*at] = {left, left + share, whole.right_to_left};
    }
  }
  return characters;
}

bool ReadsFromTheLeft(const ShapedLine& shaped) {
  return std::ranges::none_of(shaped.glyphs, &ShapedGlyph::right_to_left);
}

// For size 1, in a line that has a run read from the right.
float CaretIn(const std::map<std::size_t, Extent>& characters, std::size_t byte) {
  const auto after = characters.lower_bound(byte);
  if (after != characters.begin()) {
    const Extent& before = std::prev(after)->second;
    return before.right_to_left ? before.left : before.right;
  }
  if (after == characters.end()) return 0;
  return after->second.right_to_left ? after->second.right : after->second.left;
}

}  // namespace

FontMetrics MetricsOf(Font font) {
  if (font == Font::kIcons) return {.ascent = 1, .descent = 0, .cap_height = 1};
  return {.ascent = 1, .descent = 0.25f, .cap_height = 0.7f};
}

float TextWidth(Font font, float size, std::string_view line) {
  return Shape(font, line)->width * size;
}

float CaretX(Font font, float size, std::string_view line, std::size_t byte) {
  const std::shared_ptr<const ShapedLine> shaped = Shape(font, line);
  if (ReadsFromTheLeft(*shaped)) return TextWidth(font, size, line.substr(0, byte));
  return CaretIn(CharacterExtents(*shaped), byte) * size;
}

std::size_t NearestCaret(Font font, float size, std::string_view line, float x) {
  const std::shared_ptr<const ShapedLine> shaped = Shape(font, line);
  const bool from_the_left = ReadsFromTheLeft(*shaped);
  const std::map<std::size_t, Extent> characters =
      from_the_left ? std::map<std::size_t, Extent>{} : CharacterExtents(*shaped);
  std::size_t nearest = 0;
  float distance = INFINITY;
  for (const std::size_t byte : shaped->characters) {
    const float caret = from_the_left ? TextWidth(font, size, line.substr(0, byte))
                                      : CaretIn(characters, byte) * size;
    if (std::abs(caret - x) < distance) {
      nearest = byte;
      distance = std::abs(caret - x);
    }
  }
  return nearest;
}

std::vector<std::string> BreakLines(Font font, float size, std::string_view text, float width) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : base::Split(text, '\n')) {
    const std::shared_ptr<const ShapedLine> shaped = Shape(font, paragraph);
    const Guess guess(*shaped, paragraph);
    const std::vector<std::size_t> breaks = LineBreaksOf(paragraph);
    const std::string_view all = paragraph;
    std::size_t start = 0;
    do {
      const auto line_to = [&](std::size_t end) {
        return WithoutTrailingBlanks(all.substr(start, end - start));
      };
      std::optional<std::size_t> end =
          LastFitting(font, size, guess, start, breaks, width, width, line_to);
      // A word wider than the line is cut where it reaches the edge, after one character at least.
      if (!end) {
        const std::vector<std::size_t>& characters = shaped->characters;
        const auto next = std::ranges::upper_bound(characters, start);
        end = LastFitting(font, size, guess, start, characters, width, width, line_to)
                  .value_or(next == characters.end() ? all.size() : *next);
      }
      lines.emplace_back(line_to(*end));
      // The spaces between two lines go, but not one that carries a mark: it is a character.
      const std::size_t word = std::min(all.find_first_not_of(' ', *end), all.size());
      start = std::max(*end, *std::prev(std::ranges::upper_bound(shaped->characters, word)));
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
      LastFitting(font, size, Guess(*shaped, line), 0, shaped->characters, room, width, cut_at);
  if (end) return cut_at(*end);
  return std::string(kEllipsis);
}

}  // namespace render
