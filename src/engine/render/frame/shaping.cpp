#include "engine/render/frame/shaping.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <unordered_map>

namespace render {
namespace {

constexpr std::size_t kFontCount = static_cast<std::size_t>(Font::kBoldFigures) + 1;
// Lines kept at once, in each of two generations: a screen's worth and more.
constexpr std::size_t kKeptLines = 4096;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kNothing = 0x200B;  // Zero width space: what a control character shows.
// In units: what is kept of a user-perceived character, a letter under a heap of marks say. No
// script needs more, and shaping one character costs the square of its length.
constexpr std::int32_t kLongestCharacter = 32;

// The text as ICU and HarfBuzz take it, with the byte of the UTF-8 where each unit began.
struct Utf16 {
  std::u16string units;
  std::vector<std::uint32_t> bytes;  // One more than the units: the text's size.

  std::int32_t Size() const { return static_cast<std::int32_t>(units.size()); }
};

// Bytes that are not UTF-8 (a lone surrogate among them) become replacement characters, and
// control characters take no room.
Utf16 ToUtf16(std::string_view text) {
  Utf16 out;
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX / 2));
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  out.units.reserve(length);
  out.bytes.reserve(length + 1);
  for (std::int32_t i = 0; i < length;) {
    const auto start = static_cast<std::uint32_t>(i);
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) c = kReplacement;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) c = kNothing;
    if (U_IS_BMP(c)) {
      out.units.push_back(static_cast<char16_t>(c));
      out.bytes.push_back(start);
    } else {
      out.units.append({static_cast<char16_t>(U16_LEAD(c)), static_cast<char16_t>(U16_TRAIL(c))});
      out.bytes.insert(out.bytes.end(), 2, start);
    }
  }
  out.bytes.push_back(length);
  return out;
}

// One of ICU's break iterators, made once: making one costs more than using it.
struct Breaks {
  explicit Breaks(UBreakIteratorType type) {
    UErrorCode status = U_ZERO_ERROR;
    iterator = ubrk_open(type, "", nullptr, 0, &status);
    if (U_FAILURE(status)) iterator = nullptr;
  }
  ~Breaks() { ubrk_close(iterator); }

  // The boundaries after the first, in units.
  std::vector<std::int32_t> Of(const Utf16& text) const {
    std::vector<std::int32_t> found;
    UErrorCode status = U_ZERO_ERROR;
    if (iterator) ubrk_setText(iterator, text.units.data(), text.Size(), &status);
    if (!iterator || U_FAILURE(status)) {
      for (std::int32_t i = 1; i <= text.Size(); ++i) found.push_back(i);
      return found;
    }
    ubrk_first(iterator);
    for (std::int32_t at = ubrk_next(iterator); at != UBRK_DONE; at = ubrk_next(iterator)) {
      found.push_back(at);
    }
    return found;
  }

  UBreakIterator* iterator = nullptr;
};

const Breaks& CharacterBreaks() {
  static const Breaks breaks(UBRK_CHARACTER);
  return breaks;
}

const Breaks& LineBreaks() {
  static const Breaks breaks(UBRK_LINE);
  return breaks;
}

struct Run {
  std::int32_t start = 0;
  std::int32_t length = 0;
  bool right_to_left = false;
};

// In the order they are drawn, from the left.
std::vector<Run> VisualRuns(const Utf16& text) {
  static UBiDi* const bidi = ubidi_open();
  UErrorCode status = U_ZERO_ERROR;
  ubidi_setPara(bidi, text.units.data(), text.Size(), UBIDI_DEFAULT_LTR, nullptr, &status);
  const std::int32_t count = U_SUCCESS(status) ? ubidi_countRuns(bidi, &status) : 0;
  if (U_FAILURE(status)) return {{0, text.Size(), false}};
  std::vector<Run> runs(count);
  for (std::int32_t i = 0; i < count; ++i) {
    runs[i].right_to_left =
        ubidi_getVisualRun(bidi, i, &runs[i].start, &runs[i].length) == UBIDI_RTL;
  }
  return runs;
}

// Which face draws each unit, chosen for each user-perceived character as a whole.
std::vector<FaceId> FacesOf(Font font, const Utf16& text, const std::vector<std::int32_t>& ends) {
  std::vector<FaceId> faces(text.units.size());
  std::u32string letter;
  std::int32_t start = 0;
  for (const std::int32_t end : ends) {
    letter.clear();
    for (std::int32_t i = start; i < end;) {
      UChar32 c = 0;
      U16_NEXT(text.units.data(), i, end, c);
      letter.push_back(static_cast<char32_t>(c));
    }
    // What draws nothing, a direction mark say, goes with the letter before it.
    const bool invisible = std::ranges::all_of(letter, IsInvisible);
    const FaceId face = invisible && start > 0 ? faces[start - 1] : FaceFor(font, letter);
    std::fill(faces.begin() + start, faces.begin() + end, face);
    start = end;
  }
  return faces;
}

class Shaper {
 public:
  Shaper() : buffer_(hb_buffer_create()) {}
  ~Shaper() { hb_buffer_destroy(buffer_); }

  void Add(const Utf16& text, std::int32_t start, std::int32_t length, bool right_to_left,
           FaceId face, ShapedLine& line) {
    hb_buffer_clear_contents(buffer_);
    // The whole text goes in as context, so that a letter joins one drawn by another face.
    hb_buffer_add_utf16(buffer_, reinterpret_cast<const std::uint16_t*>(text.units.data()),
                        text.Size(), start, length);
    hb_buffer_set_direction(buffer_, right_to_left ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(ShapingFontOf(face), buffer_, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer_, nullptr);
    const float em = UnitsPerEm(face);
    for (unsigned i = 0; i < count; ++i) {
      // A letter that no face has is one box, however many marks it carries.
      if (infos[i].codepoint == 0 && i > 0 && infos[i - 1].codepoint == 0 &&
          infos[i].cluster == infos[i - 1].cluster) {
        continue;
      }
      line.glyphs.push_back({.face = face,
                             .glyph = infos[i].codepoint,
                             .cluster = text.bytes[infos[i].cluster],
                             .x_offset = places[i].x_offset / em,
                             .y_offset = places[i].y_offset / em,
                             .advance = places[i].x_advance / em,
                             .right_to_left = right_to_left});
    }
  }

 private:
  hb_buffer_t* buffer_;
};

float NominalAdvance(FaceId face, std::uint32_t glyph) {
  return hb_font_get_glyph_h_advance(ShapingFontOf(face), glyph) / UnitsPerEm(face);
}

// A clock's digits all take the room of a 0, each in the middle of it, and are never kerned, so
// that neither a pair of digits nor a tick moves the rest.
void SetFigures(std::string_view text, ShapedLine& line) {
  const FaceId face = FirstFaceOf(Font::kBoldFigures);
  hb_codepoint_t zero = 0;
  if (!hb_font_get_nominal_glyph(ShapingFontOf(face), '0', &zero)) return;
  const float room = NominalAdvance(face, zero);
  const auto is_figure = [&](std::size_t i) {
    const ShapedGlyph& glyph = line.glyphs[i];
    const char c = text[glyph.cluster];
    return glyph.face == face && c >= '0' && c <= '9';
  };
  for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
    ShapedGlyph& glyph = line.glyphs[i];
    const bool figure = is_figure(i);
    if (figure || (i + 1 < line.glyphs.size() && is_figure(i + 1))) {
      glyph.advance = NominalAdvance(glyph.face, glyph.glyph);
    }
    if (figure) {
      glyph.x_offset = (room - glyph.advance) / 2;
      glyph.advance = room;
    }
  }
}

// Each character of `text` cut to its first units, with `ends` moved to match.
Utf16 WithoutOverlongCharacters(const Utf16& text, std::vector<std::int32_t>& ends) {
  Utf16 kept;
  std::int32_t start = 0;
  for (std::int32_t& end : ends) {
    std::int32_t stop = std::min(end, start + kLongestCharacter);
    if (stop < end && U16_IS_LEAD(text.units[stop - 1])) --stop;
    kept.units.append(text.units, start, stop - start);
    kept.bytes.insert(kept.bytes.end(), text.bytes.begin() + start, text.bytes.begin() + stop);
    start = end;
    end = kept.Size();
  }
  kept.bytes.push_back(text.bytes.back());
  return kept;
}

ShapedLine Lay(Font font, std::string_view text) {
  static Shaper shaper;
  ShapedLine line;
  const Utf16 whole = ToUtf16(text);
  std::vector<std::int32_t> ends = CharacterBreaks().Of(whole);
  const Utf16 units = WithoutOverlongCharacters(whole, ends);
  line.characters.push_back(0);
  for (const std::int32_t end : ends) line.characters.push_back(units.bytes[end]);
  if (units.units.empty()) return line;

  const std::vector<FaceId> faces = FacesOf(font, units, ends);
  for (const Run& run : VisualRuns(units)) {
    // Stretches of one face, in the order they are drawn.
    std::vector<Run> pieces;
    for (std::int32_t start = run.start, end = run.start + run.length; start < end;) {
      std::int32_t stop = start + 1;
      while (stop < end && faces[stop] == faces[start]) ++stop;
      pieces.push_back({start, stop - start, run.right_to_left});
      start = stop;
    }
    if (run.right_to_left) std::ranges::reverse(pieces);
    for (const Run& piece : pieces) {
      shaper.Add(units, piece.start, piece.length, piece.right_to_left, faces[piece.start], line);
    }
  }
  if (font == Font::kBoldFigures) SetFigures(text, line);
  for (const ShapedGlyph& glyph : line.glyphs) line.width += glyph.advance;
  return line;
}

struct Hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>()(text);
  }
};

using LineMap =
    std::unordered_map<std::string, std::shared_ptr<const ShapedLine>, Hash, std::equal_to<>>;

// The lines shaped lately, and those shaped before them. A line asked for again moves up; when the
// recent ones are many, the older ones are forgotten.
struct KeptLines {
  std::array<LineMap, kFontCount> recent;
  std::array<LineMap, kFontCount> older;
  std::size_t recent_count = 0;
  std::uint64_t shaped = 0;
};

KeptLines& KeptShapes() {
  static KeptLines kept;
  return kept;
}

}  // namespace

std::shared_ptr<const ShapedLine> Shape(Font font, std::string_view line) {
  KeptLines& kept = KeptShapes();
  const auto index = static_cast<std::size_t>(font);
  LineMap& recent = kept.recent.at(index);
  if (const auto known = recent.find(line); known != recent.end()) return known->second;

  std::shared_ptr<const ShapedLine> shaped;
  LineMap& older = kept.older[index];
  if (const auto known = older.find(line); known != older.end()) {
    shaped = known->second;
  } else {
    shaped = std::make_shared<const ShapedLine>(Lay(font, line));
    ++kept.shaped;
  }
  if (++kept.recent_count > kKeptLines) {
    kept.older = std::move(kept.recent);
    kept.recent = {};
    kept.recent_count = 1;
  }
  kept.recent[index].emplace(std::string(line), shaped);
  return shaped;
}

std::uint64_t ShapedLineCount() { return KeptShapes().shaped; }

std::vector<std::size_t> LineBreaksOf(std::string_view text) {
  const Utf16 units = ToUtf16(text);
  // ICU offers a break between a space and a mark that follows it; a line never ends inside a
  // character, so only the breaks that are also character bounds are kept.
  const std::vector<std::int32_t> characters = CharacterBreaks().Of(units);
  std::vector<std::size_t> breaks;
  for (const std::int32_t end : LineBreaks().Of(units)) {
    if (std::ranges::binary_search(characters, end)) breaks.push_back(units.bytes[end]);
  }
  if (breaks.empty() || breaks.back() != text.size()) breaks.push_back(text.size());
  return breaks;
}

}  // namespace render
