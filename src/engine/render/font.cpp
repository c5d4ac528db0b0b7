#include "engine/render/font.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <span>

#include "base/unicode.h"
#include "engine/render/frame/shaping.h"

namespace render {
namespace {

// Text that was measured must fit into that measure, whatever the rounding on the way.
constexpr float kSlack = 1.0001f;
constexpr float kLeeway = 0.5f;  // In ems: what joining and kerning may change at a cut.
constexpr std::string_view kEllipsis = "…";
constexpr std::string_view kRightToLeftMark = "\u200F";
// In bytes: the first stretch of a paragraph shaped to guess where a line of it ends. It doubles
// until it is wider than the line.
constexpr std::size_t kFirstPiece = 256;

// The bytes of the first `count` code points of `text`, or all of them.
std::size_t FirstCodePoints(std::string_view text, std::size_t count) {
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  std::int32_t i = 0;
  for (; i < length && count > 0; --count) U8_FWD_1(bytes, i, length);
  return static_cast<std::size_t>(i);
}

// What closes the overrides, embeddings and isolates that `text` leaves open, innermost first: a
// wrapped line holds its letters in overrides, and what is put after a cut of it, an ellipsis say,
// must stand where the line ends and not inside them.
std::string ClosingOf(std::string_view text) {
  constexpr char32_t kEndOfOverride = 0x202C, kEndOfIsolate = 0x2069;
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  std::vector<bool> open;  // For each, whether it is an isolate.
  std::size_t isolates = 0;
  for (std::int32_t i = 0; i < length;) {
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    if (c >= 0x202A && c <= 0x202E && c != kEndOfOverride) {
      open.push_back(false);
    } else if (c >= 0x2066 && c <= 0x2068) {
      open.push_back(true);
      ++isolates;
    } else if (c == kEndOfOverride && !open.empty() && !open.back()) {
      open.pop_back();
    } else if (c == kEndOfIsolate && isolates > 0) {
      // An isolate's end closes what was opened inside it.
      while (!open.back()) open.pop_back();
      open.pop_back();
      --isolates;
    }
  }
  std::string closing;
  for (auto isolate = open.rbegin(); isolate != open.rend(); ++isolate) {
    closing += *isolate ? "\u2069" : "\u202C";
  }
  return closing;
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool Fits(Font font, float size, std::string_view line, float width) {
  return TextWidth(font, size, line) <= width * kSlack;
}

// The bounds in `all` (in order) after `after`, up to `last`.
std::span<const std::size_t> Between(const std::vector<std::size_t>& all, std::size_t after,
                                     std::size_t last) {
  const auto first = std::ranges::upper_bound(all, after);
  return {first, std::max(first, std::ranges::upper_bound(all, last))};
}

// How wide each part of a text is, as the text shaped as a whole has it: a close guess at its
// width on a line of its own. It knows the characters that the shaping laid out, and no more.
class Guess {
 public:
  // `origin` is the byte of the paragraph at which `text` begins.
  Guess(const ShapedLine& shaped, std::string_view text, std::size_t origin = 0)
      : origin_(origin),
        known_(shaped.laid_out),
        starts_(shaped.characters),
        before_(starts_.size()),
        kept_(starts_.size()) {
    for (const ShapedGlyph& glyph : shaped.glyphs) {
      const auto after = std::ranges::upper_bound(starts_, glyph.cluster);
      before_.at(std::min<std::size_t>(after - starts_.begin(), starts_.size() - 1)) +=
          glyph.advance;
    }
    std::partial_sum(before_.begin(), before_.end(), before_.begin());
    for (std::size_t i = 1; i < starts_.size(); ++i) {
      const bool blank = text.substr(starts_[i - 1], starts_[i] - starts_[i - 1]) == " ";
      kept_[i] = blank ? kept_[i - 1] : i;
    }
  }

  // In the paragraph's bytes: where what it knows ends.
  std::size_t End() const { return origin_ + known_; }

  // Without the blanks at its end, which a line leaves out; for size 1.
  float WidthOf(std::size_t from, std::size_t to) const {
    const std::size_t first = IndexOf(from);
    const std::size_t last = kept_[IndexOf(to)];
    return last > first ? before_[last] - before_[first] : 0;
  }

 private:
  std::size_t IndexOf(std::size_t byte) const {
    const auto at = std::ranges::lower_bound(starts_, byte - std::min(byte, origin_));
    return std::min<std::size_t>(at - starts_.begin(), starts_.size() - 1);
  }

  std::size_t origin_;
  std::size_t known_;
  std::vector<std::size_t> starts_;  // Of its characters, from its own start.
  std::vector<float> before_;        // The width before each of those.
  std::vector<std::size_t> kept_;    // For each, where the text before it ends without its blanks.
};

// A stretch of a paragraph from the start of a line, shaped to guess where lines end: wider than
// a line, unless it reaches the paragraph's end or holds as much as is ever shaped at once.
class Piece {
 public:
  // `room` is for size 1, and `characters` the paragraph's.
  Piece(Font font, std::string_view paragraph, const std::vector<std::size_t>& characters,
        std::size_t start, float room) {
    for (std::size_t length = kFirstPiece;; length *= 2) {
      std::size_t end = paragraph.size();
      if (length < paragraph.size() - start) {
        end = std::max(*std::prev(std::ranges::upper_bound(characters, start + length)),
                       *std::ranges::upper_bound(characters, start));
      }
      const std::string_view text = paragraph.substr(start, end - start);
      const std::shared_ptr<const ShapedLine> shaped = Shape(font, text);
      guess_.emplace(*shaped, text, start);
      paragraph_end_ = paragraph.size();
      if (end == paragraph.size() || shaped->laid_out < text.size() || Serves(start, room)) return;
    }
  }

  const Guess& guess() const { return *guess_; }

  // Whether it guesses well enough for a line from `start`.
  bool Serves(std::size_t start, float room) const {
    return start < guess_->End() && (guess_->End() == paragraph_end_ ||
                                     guess_->WidthOf(start, guess_->End()) > room + kLeeway);
  }

 private:
  std::optional<Guess> guess_;
  std::size_t paragraph_end_ = 0;
};

// The last of `ends` (in order, all after `start`) at which the text from `start` fits into
// `width` once `made` has made a line of it, or none. The guess, with `room` for the text alone,
// says where to try first; the few ends before it come next, and then the rest by halves. An end
// that the guess puts well beyond the room is not tried, so a long text is never shaped whole for
// each line.
template <class Made>
std::optional<std::size_t> LastFitting(Font font, float size, const Guess& guess, std::size_t start,
                                       std::span<const std::size_t> ends, float room, float width,
                                       Made made) {
  constexpr int kCloseTries = 4;
  const auto fits = [&](std::size_t i) { return Fits(font, size, made(ends[i]), width); };
  const auto guessed = [&](std::size_t end) { return guess.WidthOf(start, end); };
  // The guess grows with the end, so the last end that it fits is found by halves too.
  std::size_t end = std::ranges::partition_point(
                        ends, [&](std::size_t at) { return guessed(at) * size <= room * kSlack; }) -
                    ends.begin();
  if (end < ends.size() && guessed(ends[end]) <= room / size + kLeeway) ++end;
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
  const std::vector<std::size_t>& starts = shaped->characters;
  if (ReadsFromTheLeft(*shaped)) {
    // A caret stands further right the more text there is before it, so it is found by halves.
    const auto caret = [&](std::size_t byte) {
      return TextWidth(font, size, line.substr(0, byte));
    };
    const auto after =
        std::ranges::partition_point(starts, [&](std::size_t byte) { return caret(byte) < x; });
    if (after == starts.begin()) return starts.front();
    if (after == starts.end()) return starts.back();
    const std::size_t before = *std::prev(after);
    return x - caret(before) <= caret(*after) - x ? before : *after;
  }
  const std::map<std::size_t, Extent> characters = CharacterExtents(*shaped);
  std::size_t nearest = 0;
  float distance = INFINITY;
  for (const std::size_t byte : starts) {
    const float caret = CaretIn(characters, byte) * size;
    if (std::abs(caret - x) < distance) {
      nearest = byte;
      distance = std::abs(caret - x);
    }
  }
  return nearest;
}

std::vector<std::string> BreakLines(Font font, float size, std::string_view text, float width,
                                    std::size_t most) {
  std::vector<std::string> lines;
  for (std::size_t from = 0; from <= text.size() && lines.size() < most;) {
    const std::size_t newline = std::min(text.find('\n', from), text.size());
    std::string_view all = text.substr(from, newline - from);
    from = newline + 1;
    // No line holds more than is shaped at once, so what is read of a long text is bounded.
    bool unread = false;
    if (most != SIZE_MAX) {
      const std::size_t read =
          FirstCodePoints(all, (most - lines.size() + 1) * kMostShapedCodePoints);
      unread = all.find_first_not_of(' ', read) != std::string_view::npos;
      all = all.substr(0, read);
    }
    // Each line is drawn as the paragraph unbroken draws its letters.
    const Paragraph paragraph(all);
    const auto& [characters, breaks] = paragraph.Bounds();
    std::optional<Piece> piece;
    std::size_t start = 0;
    do {
      if (!piece || !piece->Serves(start, width / size)) {
        piece.emplace(font, all, characters, start, width / size);
      }
      const Guess& guess = piece->guess();
      const auto line_to = [&](std::size_t end) {
        return paragraph.Line(start,
                              start + WithoutTrailingBlanks(all.substr(start, end - start)).size());
      };
      std::optional<std::size_t> end = LastFitting(
          font, size, guess, start, Between(breaks, start, guess.End()), width, width, line_to);
      // A word wider than the line is cut where it reaches the edge, after one character at least.
      if (!end) {
        const auto next = std::ranges::upper_bound(characters, start);
        end = LastFitting(font, size, guess, start, Between(characters, start, guess.End()), width,
                          width, line_to)
                  .value_or(next == characters.end() ? all.size() : *next);
      }
      lines.push_back(line_to(*end));
      ++TextWorkDone().lines;
      // The spaces between two lines go, but not one that carries a mark: it is a character.
      const std::size_t word = std::min(all.find_first_not_of(' ', *end), all.size());
      start = std::max(*end, *std::prev(std::ranges::upper_bound(characters, word)));
    } while (start < all.size() && lines.size() < most);
    if (unread && lines.size() < most) lines.emplace_back(kEllipsis);
  }
  return lines;
}

bool DrawsWhole(Font font, std::string_view line) {
  return Shape(font, line)->laid_out == line.size();
}

std::string Ellipsize(Font font, float size, std::string_view line, float width) {
  const std::shared_ptr<const ShapedLine> shaped = Shape(font, line);
  if (shaped->laid_out == line.size() && Fits(font, size, line, width)) return std::string(line);
  // A cut reads as the line does, though the letter that gave the line its direction is cut off.
  const bool from_the_right = base::FirstStrongReadsFromTheRight(line).value_or(false);
  const auto cut_at = [&](std::size_t end) {
    const std::string_view kept = WithoutTrailingBlanks(line.substr(0, end));
    const bool turned = base::FirstStrongReadsFromTheRight(kept).value_or(false) != from_the_right;
    return std::string(turned ? kRightToLeftMark : "")
        .append(kept)
        .append(ClosingOf(kept))
        .append(kEllipsis);
  };
  const float room = width - TextWidth(font, size, kEllipsis);
  const std::optional<std::size_t> end =
      LastFitting(font, size, Guess(*shaped, line), 0,
                  Between(shaped->characters, 0, shaped->laid_out), room, width, cut_at);
  if (end) return cut_at(*end);
  return std::string(kEllipsis);
}

}  // namespace render
