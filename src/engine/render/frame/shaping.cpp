#include "engine/render/frame/shaping.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "base/text.h"
#include "base/unicode.h"

namespace render {
namespace {

constexpr std::size_t kFontCount = static_cast<std::size_t>(Font::kBoldFigures) + 1;
// Lines kept at once, in each of two generations: a screen's worth and more, in a few megabytes.
constexpr std::size_t kKeptLines = 4096;
constexpr std::size_t kKeptBytes = std::size_t{3} << 20;
// A line that would take that much room is not kept with the others, only alone until the next
// such line: a label measures its text several times as it fits it.
constexpr std::size_t kLargestKept = kKeptBytes / 16;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kNothing = 0x200B;  // Zero width space: what a control character shows.
constexpr char32_t kEllipsis = 0x2026;

// The code points of UTF-8 text, with the byte where each began. Bytes that are not UTF-8 (a lone
// surrogate among them) become replacement characters, and control characters take no room.
struct CodePoints {
  std::u32string points;
  std::vector<std::size_t> bytes;  // One more than the points: where the last one ends.
};

char32_t Shown(UChar32 c) {
  if (c < 0) return kReplacement;
  if (base::IsControl(static_cast<char32_t>(c))) return kNothing;
  return static_cast<char32_t>(c);
}

// The first `most` code points of `text`, or all of them.
CodePoints Decode(std::string_view text, std::size_t most) {
  CodePoints out;
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  std::int32_t i = 0;
  while (i < length && out.points.size() < most) {
    out.bytes.push_back(static_cast<std::size_t>(i));
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    out.points.push_back(Shown(c));
  }
  out.bytes.push_back(static_cast<std::size_t>(i));
  TextWorkDone().read += out.points.size();
  return out;
}

// The text as ICU and HarfBuzz take it, with the byte of the UTF-8 where each unit began.
struct Utf16 {
  std::u16string units;
  std::vector<std::size_t> bytes;  // One more than the units: the end of what they stand for.

  std::int32_t Size() const { return static_cast<std::int32_t>(units.size()); }

  void Append(char32_t c, std::size_t byte) {
    if (U_IS_BMP(c)) {
      units.push_back(static_cast<char16_t>(c));
      bytes.push_back(byte);
    } else {
      units.append({static_cast<char16_t>(U16_LEAD(c)), static_cast<char16_t>(U16_TRAIL(c))});
      bytes.insert(bytes.end(), 2, byte);
    }
  }
};

// The bytes at which each user-perceived character begins, and the end.
std::vector<std::size_t> StartsOf(const CodePoints& text) {
  std::vector<std::size_t> starts;
  for (const std::size_t bound : base::CharacterBounds(text.points)) {
    starts.push_back(text.bytes[bound]);
  }
  return starts;
}

Utf16 ToUtf16(const CodePoints& text) {
  Utf16 out;
  for (std::size_t i = 0; i < text.points.size(); ++i) out.Append(text.points[i], text.bytes[i]);
  out.bytes.push_back(text.bytes.back());
  return out;
}

// The characters of `text` between `bounds` (in code points), each cut to the pieces of it that
// are kept, with the unit where each ends.
void AppendCharacters(const CodePoints& text, const std::vector<std::size_t>& bounds, Utf16& out,
                      std::vector<std::int32_t>& ends) {
  for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
    base::CharacterPieces character;
    for (std::size_t at = bounds[i]; at < bounds[i + 1]; ++at) {
      if (character.Keep(text.points[at])) out.Append(text.points[at], text.bytes[at]);
    }
    ends.push_back(out.Size());
  }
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

const Breaks& LineBreaks() {
  static const Breaks breaks(UBRK_LINE);
  return breaks;
}

// The bounds of `text`, with its units, which they were found in.
std::pair<TextBounds, Utf16> BoundsAndUnits(const CodePoints& text) {
  std::pair<TextBounds, Utf16> found{TextBounds{.characters = StartsOf(text)}, ToUtf16(text)};
  auto& [bounds, units] = found;
  // ICU offers a break between a space and a mark that follows it; a line never ends inside a
  // character, so only the breaks that are also character bounds are kept.
  for (const std::int32_t end : LineBreaks().Of(units)) {
    if (std::ranges::binary_search(bounds.characters, units.bytes[end])) {
      bounds.breaks.push_back(units.bytes[end]);
    }
  }
  if (bounds.breaks.empty() || bounds.breaks.back() != text.bytes.back()) {
    bounds.breaks.push_back(text.bytes.back());
  }
  return found;
}

struct Run {
  std::int32_t start = 0;
  std::int32_t length = 0;
  bool right_to_left = false;
};

UBiDi* SharedBidi() {
  static UBiDi* const bidi = ubidi_open();
  return bidi;
}

UBiDiLevel ParagraphLevel(bool from_the_right) { return from_the_right ? 1 : 0; }

// In the order they are drawn, from the left, in a paragraph that reads the way `from_the_right`
// says.
std::vector<Run> VisualRuns(const Utf16& text, bool from_the_right) {
  UBiDi* const bidi = SharedBidi();
  UErrorCode status = U_ZERO_ERROR;
  ubidi_setPara(bidi, text.units.data(), text.Size(), ParagraphLevel(from_the_right), nullptr,
                &status);
  const std::int32_t count = U_SUCCESS(status) ? ubidi_countRuns(bidi, &status) : 0;
  if (U_FAILURE(status)) return {{0, text.Size(), false}};
  std::vector<Run> runs(count);
  for (std::int32_t i = 0; i < count; ++i) {
    runs[i].right_to_left =
        ubidi_getVisualRun(bidi, i, &runs[i].start, &runs[i].length) == UBIDI_RTL;
  }
  return runs;
}

// Which face draws each unit, chosen for each user-perceived character as a whole. Each character
// is composed first, as fonts draw it, and a character that composing changes keeps the byte where
// it began for each of its units.
std::vector<FaceId> FacesOf(Font font, Utf16& text, std::vector<std::int32_t>& ends) {
  Utf16 drawn;
  std::vector<std::int32_t> drawn_ends;
  std::vector<FaceId> faces;
  std::u32string letter;
  std::int32_t start = 0;
  for (const std::int32_t end : ends) {
    letter.clear();
    for (std::int32_t i = start; i < end;) {
      UChar32 c = 0;
      U16_NEXT(text.units.data(), i, end, c);
      letter.push_back(static_cast<char32_t>(c));
    }
    const std::u32string composed = ComposedLetter(letter);
    const std::int32_t from = drawn.Size();
    if (composed == letter) {
      drawn.units.append(text.units, start, end - start);
      drawn.bytes.insert(drawn.bytes.end(), text.bytes.begin() + start, text.bytes.begin() + end);
    } else {
      for (const char32_t c : composed) drawn.Append(c, text.bytes[start]);
    }
    // What draws nothing, a direction mark say, goes with the letter before it.
    const bool invisible = std::ranges::all_of(composed, IsInvisible);
    const FaceId face = invisible && from > 0 ? faces[from - 1] : FaceFor(font, composed);
    faces.resize(drawn.units.size(), face);
    drawn_ends.push_back(drawn.Size());
    start = end;
  }
  drawn.bytes.push_back(text.bytes.back());
  text = std::move(drawn);
  ends = std::move(drawn_ends);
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
      const std::size_t byte = text.bytes[infos[i].cluster];
      if (infos[i].codepoint == 0 && !ShowsBox(text, infos[i].cluster, byte, line)) continue;
      line.glyphs.push_back({.face = face,
                             .glyph = infos[i].codepoint,
                             .cluster = static_cast<std::uint32_t>(byte),
                             .x_offset = places[i].x_offset / em,
                             .y_offset = places[i].y_offset / em,
                             .advance = places[i].x_advance / em,
                             .right_to_left = right_to_left});
    }
  }

 private:
  // A letter that no face has is one box, however many marks it carries or parts a joiner makes
  // of it; and what draws nothing in any face draws nothing, box or not.
  static bool ShowsBox(const Utf16& text, std::uint32_t unit, std::size_t byte,
                       const ShapedLine& line) {
    UChar32 c = 0;
    U16_GET(text.units.data(), 0, unit, text.Size(), c);
    if (IsInvisible(static_cast<char32_t>(c))) return false;
    const auto character = [&](std::size_t at) {
      return std::ranges::upper_bound(line.characters, at);
    };
    for (auto glyph = line.glyphs.rbegin(); glyph != line.glyphs.rend(); ++glyph) {
      if (character(glyph->cluster) != character(byte)) break;
      if (glyph->glyph == 0) return false;
    }
    return true;
  }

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

ShapedLine Lay(Font font, std::string_view text) {
  static Shaper shaper;
  ShapedLine line;
  const CodePoints piece = Decode(text, kMostShapedCodePoints);
  std::vector<std::size_t> bounds = base::CharacterBounds(piece.points);
  line.laid_out = piece.bytes.back();
  if (line.laid_out < text.size()) {
    // The last character may go on past the piece: it goes too, unless it is the only one.
    if (bounds.size() > 2) {
      bounds.pop_back();
      line.laid_out = piece.bytes[bounds.back()];
    } else {
      line.laid_out = base::CharacterBounds(text, 1).back();
    }
  }
  for (const std::size_t bound : bounds) line.characters.push_back(piece.bytes[bound]);
  line.characters.back() = line.laid_out;
  Utf16 units;
  std::vector<std::int32_t> ends;
  AppendCharacters(piece, bounds, units, ends);
  if (line.laid_out < text.size()) {
    units.Append(kEllipsis, line.laid_out);
    ends.push_back(units.Size());
    line.characters.push_back(text.size());
  }
  units.bytes.push_back(text.size());
  if (units.units.empty()) return line;
  TextWorkDone().shaped += units.units.size();

  const std::vector<FaceId> faces = FacesOf(font, units, ends);
  const bool from_the_right =
      base::FirstStrongReadsFromTheRight(text.substr(0, line.laid_out)).value_or(false);
  for (const Run& run : VisualRuns(units, from_the_right)) {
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

// What keeping a line costs, near enough.
std::size_t BytesOf(std::string_view text, const ShapedLine& line) {
  constexpr std::size_t kEntry = 128;  // The map's node, the pointer's block and the line itself.
  return kEntry + text.size() + line.glyphs.capacity() * sizeof(ShapedGlyph) +
         line.characters.capacity() * sizeof(std::size_t);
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
// recent ones are many or large, the older ones are forgotten.
struct KeptLines {
  struct Alone {
    Font font;
    std::string text;
    std::shared_ptr<const ShapedLine> shaped;
  };

  std::array<LineMap, kFontCount> recent;
  std::array<LineMap, kFontCount> older;
  std::optional<Alone> large;
  std::size_t recent_count = 0;
  std::size_t recent_bytes = 0;
  std::size_t older_bytes = 0;
  std::uint64_t shaped = 0;
};

KeptLines& KeptShapes() {
  static KeptLines kept;
  return kept;
}

}  // namespace

std::shared_ptr<const ShapedLine> Shape(Font font, std::string_view line) {
  KeptLines& kept = KeptShapes();
  if (kept.large && kept.large->font == font && kept.large->text == line) {
    return kept.large->shaped;
  }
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
  const std::size_t bytes = BytesOf(line, *shaped);
  if (bytes > kLargestKept) {
    kept.large = {font, std::string(line), shaped};
    return shaped;
  }
  if (++kept.recent_count > kKeptLines || kept.recent_bytes + bytes > kKeptBytes) {
    kept.older = std::move(kept.recent);
    kept.recent = {};
    kept.older_bytes = kept.recent_bytes;
    kept.recent_count = 1;
    kept.recent_bytes = 0;
  }
  kept.recent_bytes += bytes;
  kept.recent[index].emplace(std::string(line), shaped);
  return shaped;
}

std::uint64_t ShapedLineCount() { return KeptShapes().shaped; }

TextWork& TextWorkDone() {
  static TextWork done;
  return done;
}

std::size_t KeptLineBytes() {
  const KeptLines& kept = KeptShapes();
  return kept.recent_bytes + kept.older_bytes;
}

TextBounds BoundsOf(std::string_view text) { return BoundsAndUnits(Decode(text, SIZE_MAX)).first; }

// ICU's model of the paragraph, and the text it reads: the paragraph's code points as shaping
// takes them.
struct Paragraph::Resolved {
  Resolved() = default;
  ~Resolved() {
    ubidi_close(alone);
    ubidi_close(line);
    ubidi_close(whole);
  }
  Resolved(const Resolved&) = delete;
  Resolved& operator=(const Resolved&) = delete;

  std::int32_t UnitAt(std::size_t byte) const {
    return static_cast<std::int32_t>(std::ranges::lower_bound(units.bytes, byte) -
                                     units.bytes.begin());
  }

  Utf16 units;
  bool from_the_right = false;
  // Whether each line reads alone as it does in the paragraph: every letter reads from the left,
  // as in most of the game's texts, or ICU could not read the paragraph.
  bool lines_read_alone = false;
  // Opened only for a paragraph whose lines need them.
  UBiDi* whole = nullptr;
  UBiDi* line = nullptr;
  UBiDi* alone = nullptr;
};

Paragraph::Paragraph(std::string_view text) : text_(text), resolved_(std::make_unique<Resolved>()) {
  Resolved& resolved = *resolved_;
  const CodePoints points = Decode(text, SIZE_MAX);
  std::tie(bounds_, resolved.units) = BoundsAndUnits(points);
  resolved.from_the_right = base::FirstStrongReadsFromTheRight(text).value_or(false);
  // With no letter, number or control that reads from the right or raises the text around it, a
  // paragraph that reads from the left reads so throughout, and needs no more of ICU.
  const auto raises = [](char32_t c) {
    switch (u_charDirection(static_cast<UChar32>(c))) {
      case U_LEFT_TO_RIGHT:
      case U_EUROPEAN_NUMBER:
      case U_EUROPEAN_NUMBER_SEPARATOR:
      case U_EUROPEAN_NUMBER_TERMINATOR:
      case U_COMMON_NUMBER_SEPARATOR:
      case U_WHITE_SPACE_NEUTRAL:
      case U_OTHER_NEUTRAL:
      case U_DIR_NON_SPACING_MARK:
      case U_BOUNDARY_NEUTRAL:
      case U_SEGMENT_SEPARATOR:
      case U_BLOCK_SEPARATOR:
      case U_POP_DIRECTIONAL_FORMAT:
      case U_POP_DIRECTIONAL_ISOLATE:
        return false;
      default:
        return true;
    }
  };
  if (!resolved.from_the_right && std::ranges::none_of(points.points, raises)) {
    resolved.lines_read_alone = true;
    return;
  }
  resolved.whole = ubidi_open();
  resolved.line = ubidi_open();
  resolved.alone = ubidi_open();
  UErrorCode status = U_ZERO_ERROR;
  ubidi_setPara(resolved.whole, resolved.units.units.data(), resolved.units.Size(),
                ParagraphLevel(resolved.from_the_right), nullptr, &status);
  // Where ICU could not read the paragraph, each line reads on its own.
  resolved.lines_read_alone = U_FAILURE(status);
}

Paragraph::~Paragraph() = default;

std::string Paragraph::Line(std::size_t from, std::size_t to) const {
  constexpr std::string_view kLeftToRightMark = "\u200E", kRightToLeftMark = "\u200F";
  constexpr std::string_view kLeftToRightOverride = "\u202D", kRightToLeftOverride = "\u202E";
  constexpr std::string_view kEndOfOverride = "\u202C";
  // Overrides nest no deeper than this.
  constexpr int kDeepest = UBIDI_MAX_EXPLICIT_LEVEL;
  const std::string_view bare = text_.substr(from, to - from);
  const Resolved& resolved = *resolved_;
  if (resolved.lines_read_alone || bare.empty()) return std::string(bare);

  // The line as the paragraph orders it, and alone.
  const std::int32_t start = resolved.UnitAt(from), end = resolved.UnitAt(to);
  const std::u16string_view units(resolved.units.units.data() + start, end - start);
  const auto size = static_cast<std::int32_t>(units.size());
  const UBiDiLevel paragraph = ParagraphLevel(resolved.from_the_right);
  UErrorCode status = U_ZERO_ERROR;
  ubidi_setLine(resolved.whole, start, end, resolved.line, &status);
  const UBiDiLevel* levels = U_SUCCESS(status) ? ubidi_getLevels(resolved.line, &status) : nullptr;
  ubidi_setPara(resolved.alone, units.data(), size, paragraph, nullptr, &status);
  const UBiDiLevel* alone = U_SUCCESS(status) ? ubidi_getLevels(resolved.alone, &status) : nullptr;
  if (!levels || !alone) return std::string(bare);
  const std::string_view mark = resolved.from_the_right ? kRightToLeftMark : kLeftToRightMark;

  // Most lines read alone as they do in the paragraph, but for a mark at the start where their
  // first letter reads the other way. Only the letters that are drawn count.
  const auto drawn = [&](std::int32_t i) {
    const auto kind = u_charDirection(units[i]);
    return kind != U_BOUNDARY_NEUTRAL && !base::IsDirectionControl(units[i]);
  };
  bool same = true;
  for (std::int32_t i = 0; i < size && same; ++i) same = !drawn(i) || levels[i] == alone[i];
  if (same) {
    const bool turned =
        base::FirstStrongReadsFromTheRight(bare).value_or(false) != resolved.from_the_right;
    return turned ? std::string(mark).append(bare) : std::string(bare);
  }

  // Else each letter is held at the paragraph's level for it, two deeper, by overrides nested to
  // that depth: the order and directions drawn are then the paragraph's, and nothing after the line
  // is held.
  std::string line(mark);
  int depth = paragraph;
  for (std::int32_t i = 0; i < size;) {
    const std::int32_t first = i;
    UChar32 c = 0;
    U16_NEXT(units.data(), i, size, c);
    if (base::IsDirectionControl(static_cast<char32_t>(c))) continue;
    int level = levels[first] + 2;
    while (level > kDeepest) level -= 2;
    for (; depth > level; --depth) line += kEndOfOverride;
    while (depth < level) line += ++depth % 2 ? kRightToLeftOverride : kLeftToRightOverride;
    const std::size_t begins = resolved.units.bytes[start + first];
    line += text_.substr(begins, resolved.units.bytes[start + i] - begins);
  }
  for (; depth > paragraph; --depth) line += kEndOfOverride;
  return line;
}

}  // namespace render
