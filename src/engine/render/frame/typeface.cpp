/*
 * Finds, for a letter with its marks, a face that can draw it, and turns a glyph of that face into
 * a coverage bitmap. One shared object owns the FreeType and HarfBuzz handles behind the free
 * functions at the end, and fills its tables as letters are asked for. A lookup goes through the
 * font's own chain, then through the system's fonts by way of bit masks that say which of them
 * have a code point. What comes out is an id, an index into the list of open faces, which shaping
 * and rasterizing then use to reach the same face.
 */
#include "engine/render/frame/typeface.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <unordered_map>

#include "base/log.h"
#include "base/unicode.h"

namespace render {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/";
// FreeType measures in 64ths of a pixel, so 12.5 pixels become 800.
constexpr float kFixedPointOne = 64;
// Holds while `kBoldFigures` is the last of the enumerators: `chains_` has this many places and is
// indexed by the font's value.
constexpr std::size_t kFontCount = static_cast<std::size_t>(Font::kBoldFigures) + 1;
// What is kept of the system fonts' answers, for each weight: more letters and code points than a
// screen shows, in well under a megabyte.
constexpr std::size_t kKeptLetters = 4096;
constexpr std::size_t kKeptCodePoints = 4096;
// Fonts to a word of the masks that `Having` makes: font 70 is bit 6 of word 1.
constexpr std::size_t kBits = 64;

// In the order they are asked for a letter.
std::vector<std::string_view> FilesOf(Font font) {
  constexpr std::string_view kOtherScripts = "droid/DroidSansFallbackFull.ttf";
  // Each font needs at least one file here, since `Find` and `FirstFaceOf` take the front of the
  // chain. Fonts that name the same file share one face, as `Open` knows files by their path.
  switch (font) {
    case Font::kBold:
    case Font::kBoldFigures:
      return {"quicksand/Quicksand-Bold.ttf", "dejavu/DejaVuSans-Bold.ttf", kOtherScripts};
    case Font::kMedium:
      return {"quicksand/Quicksand-Medium.ttf", "dejavu/DejaVuSans.ttf", kOtherScripts};
    case Font::kIcons:
      return {"material-design-icons-iconfont/MaterialIcons-Regular.ttf"};
  }
  return {};
}

bool IsBold(Font font) { return font == Font::kBold || font == Font::kBoldFigures; }

// Plain handles, which copying does not duplicate: `Typefaces` releases them once, when it is
// destroyed.
struct Face {
  FT_Face outlines = nullptr;  // Null where the file could not be read.
  // HarfBuzz's empty font where the file could not be read, so that lookups need no check for
  // null: it has no glyph for any letter.
  hb_font_t* shaping = nullptr;
  float units_per_em = 1;
  bool hinted = true;
};

// Opens each file when it is first needed, and keeps it open.
class Typefaces {
 public:
  // Made at the first call. Its methods change the shared tables without a lock, so calls must not
  // overlap.
  static Typefaces& Shared() {
    static Typefaces shared;
    return shared;
  }

  Typefaces() {
    FT_Init_FreeType(&library_);
    FT_Stroker_New(library_, &stroker_);
  }

  // What was made from the library goes before the library itself, the faces and the stroker
  // alike.
  ~Typefaces() {
    for (Face& face : faces_) {
      hb_font_destroy(face.shaping);
      if (face.outlines) FT_Done_Face(face.outlines);
    }
    for (const auto& fonts : system_fonts_) {
      if (!fonts) continue;
      for (const SystemFont& font : *fonts) FcCharSetDestroy(font.letters);
    }
    if (system_config_) FcConfigDestroy(system_config_);
    FT_Stroker_Done(stroker_);
    FT_Done_FreeType(library_);
  }

  // The reference lasts only until `Open` next adds a face, which may move the list. The id stays
  // good, as faces are never removed.
  const Face& At(FaceId id) const { return faces_.at(id); }

  const std::vector<FaceId>& ChainOf(Font font) {
    std::vector<FaceId>& chain = chains_.at(static_cast<std::size_t>(font));
    if (chain.empty()) {
      for (const std::string_view file : FilesOf(font)) {
        // A file that cannot be read still gets an id, so the chain keeps its length and its
        // front.
        chain.push_back(Open(std::string(kFontFolder).append(file), 0, font != Font::kIcons));
      }
    }
    return chain;
  }

  FaceId Find(Font font, std::u32string_view letter) {
    const std::vector<FaceId>& chain = ChainOf(font);
    if (letter.empty()) return chain.front();
    for (const FaceId face : chain) {
      if (Draws(face, letter)) return face;
    }
    // What a private code point stands for differs from font to font (in some, an icon).
    const bool system = font != Font::kIcons && !base::IsPrivateUse(letter.front());
    // A letter and its marks come from one font, which places the marks for its own letter.
    if (system) {
      if (const auto face = SystemFaceFor(letter, IsBold(font))) return *face;
    }
    for (const FaceId face : chain) {
      if (Has(face, letter.front())) return face;
    }
    // For a single code point this would only repeat the search made above.
    if (system && letter.size() > 1) {
      if (const auto face = SystemFaceFor(letter.substr(0, 1), IsBold(font))) return *face;
    }
    return chain.front();
  }

  std::uint64_t Searches() const { return searches_; }

  // Puts the outer border in place of the glyph and frees the old one. The radius is in 64ths of a
  // pixel: an outline of 2 is 128.
  void Thicken(FT_Glyph& shape, float pixels) {
    FT_Stroker_Set(stroker_, static_cast<FT_Fixed>(pixels * kFixedPointOne),
                   FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker_, false, true);
  }

 private:
  // `index` picks a face within a file that holds several. A failure is remembered like a success,
  // so it is logged once for each file and index. The `hinted` of the first opening stays, as it
  // is no part of the key.
  FaceId Open(const std::string& path, int index, bool hinted) {
    const auto [known, is_new] = by_file_.try_emplace({path, index});
    if (!is_new) return known->second;
    Face face{.hinted = hinted};
    if (FT_New_Face(library_, path.c_str(), index, &face.outlines) != 0) {
      base::LogError("The font {} is missing", path);
      face.outlines = nullptr;
      face.shaping = hb_font_get_empty();
    } else {
      hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
      hb_face_t* shapes = hb_face_create(blob ? blob : hb_blob_get_empty(), index);
      face.shaping = hb_font_create(shapes);
      // At least 1, because callers divide by it.
      face.units_per_em = static_cast<float>(std::max(hb_face_get_upem(shapes), 1u));
      // The font holds its own reference to the face, and the face to the blob, so both can be let
      // go here.
      hb_face_destroy(shapes);
      hb_blob_destroy(blob);
    }
    faces_.push_back(face);
    return known->second = static_cast<FaceId>(faces_.size() - 1);
  }

  bool Has(FaceId face, char32_t c) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(faces_[face].shaping, c, &glyph);
  }

  // Each mark either has a glyph of its own, or makes with the letter before it one that the face
  // has, as e and a combining acute make é.
  bool Draws(FaceId face, std::u32string_view letter) const {
    char32_t base = letter.front();
    // The first face asked takes such a letter, whatever follows in it.
    if (IsInvisible(base)) return true;
    if (!Has(face, base)) return false;
    for (const char32_t mark : letter.substr(1)) {
      hb_codepoint_t composed = 0;
      if (IsInvisible(mark) || Has(face, mark)) continue;
      if (!hb_unicode_compose(hb_unicode_funcs_get_default(), base, mark, &composed) ||
          !Has(face, composed)) {
        return false;
      }
      // The next mark joins what has been composed so far. In a face without the combining marks,
      // e with U+0302 gives ê, and then U+0301 is tried on ê and gives ế.
      base = composed;
    }
    return true;
  }

  // Of the system's fonts, in the order fontconfig prefers them, the first that has every code
  // point of the letter that shows. Each set of code points is asked about once while it is kept.
  std::optional<FaceId> SystemFaceFor(std::u32string_view letter, bool bold) {
    std::u32string shown;
    std::ranges::copy_if(letter, std::back_inserter(shown),
                         [](char32_t c) { return !IsInvisible(c); });
    if (shown.empty()) return std::nullopt;
    // Sorted and without repeats, the same code points in another order find the same entry.
    std::ranges::sort(shown);
    const auto [first, last] = std::ranges::unique(shown);
    shown.erase(first, last);

    auto& known = system_faces_[bold];
    if (const auto found = known.find(shown); found != known.end()) return found->second;
    if (known.size() >= kKeptLetters) known.clear();
    // Made empty before the search, so that finding no font is remembered too. The reference holds
    // because nothing below adds to this map.
    std::optional<FaceId>& face = known[shown];
    // A copy, since it is narrowed below and a later call of `Having` may clear the map it came
    // from. With masks 0110 and 0011, 0010 is left: only font 1 has both code points.
    std::vector<std::uint64_t> having = Having(shown.front(), bold);
    for (const char32_t c : std::u32string_view(shown).substr(1)) {
      const std::vector<std::uint64_t>& also = Having(c, bold);
      for (std::size_t word = 0; word < having.size(); ++word) having[word] &= also[word];
    }
    const std::vector<SystemFont>& fonts = SystemFonts(bold);
    for (std::size_t i = 0; i < fonts.size(); ++i) {
      if (!(having[i / kBits] >> (i % kBits) & 1)) continue;
      const FaceId found = Open(fonts[i].file, fonts[i].index, true);
      // The mask rests on fontconfig's charsets. The opened face has the last word, and one that
      // could not be read fails here.
      if (std::ranges::all_of(shown, [&](char32_t c) { return Has(found, c); })) {
        return face = found;
      }
    }
    return face;
  }

  // Which of the system's fonts have `c`, one bit a font in their order. The charsets are read once
  // for each code point while it is kept.
  const std::vector<std::uint64_t>& Having(char32_t c, bool bold) {
    auto& known = having_[bold];
    if (const auto found = known.find(c); found != known.end()) return found->second;
    // Ends every reference given out before for this weight, so a caller must be done with one
    // before it asks for the next.
    if (known.size() >= kKeptCodePoints) known.clear();
    ++searches_;
    const std::vector<SystemFont>& fonts = SystemFonts(bold);
    std::vector<std::uint64_t>& having = known[c];
    // Rounded up to whole words: 64 fonts take one, 65 take two, and none take none.
    having.assign((fonts.size() + kBits - 1) / kBits, 0);
    for (std::size_t i = 0; i < fonts.size(); ++i) {
      if (FcCharSetHasChar(fonts[i].letters, c))
        having[i / kBits] |= std::uint64_t{1} << (i % kBits);
    }
    return having;
  }

  struct SystemFont {
    std::string file;
    int index = 0;
    // A reference of its own, given back in `~Typefaces`.
    FcCharSet* letters = nullptr;
  };

  // Sorted once for each weight, which spares sorting them again for every letter.
  const std::vector<SystemFont>& SystemFonts(bool bold) {
    std::optional<std::vector<SystemFont>>& fonts = system_fonts_[bold];
    if (fonts) return *fonts;
    // Set before anything can fail: without a configuration the list stays empty and is not asked
    // for again.
    fonts.emplace();
    if (!system_config_) system_config_ = FcInitLoadConfigAndFonts();
    if (!system_config_) return *fonts;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(system_config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Untrimmed, so fonts that add no new letters to those before them stay in the list. One of
    // them may be the first to have all of a letter's code points together.
    FcFontSet* sorted = FcFontSort(system_config_, pattern, FcFalse, nullptr, &result);
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
      FcCharSet* letters = nullptr;
      FcChar8* file = nullptr;
      int index = 0;
      FcBool scalable = FcFalse;
      const FcPattern* font = sorted->fonts[i];
      // The pattern only prefers scalable fonts, so the others are passed over here.
      if (FcPatternGetCharSet(font, FC_CHARSET, 0, &letters) != FcResultMatch ||
          FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
          FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) {
        continue;
      }
      FcPatternGetInteger(font, FC_INDEX, 0, &index);
      // The path is copied and the charset given another reference, because the sorted set they
      // belong to is destroyed below.
      fonts->push_back({reinterpret_cast<const char*>(file), index, FcCharSetCopy(letters)});
    }
    if (sorted) FcFontSetDestroy(sorted);
    FcPatternDestroy(pattern);
    return *fonts;
  }

  FT_Library library_ = nullptr;
  FT_Stroker stroker_ = nullptr;
  FcConfig* system_config_ = nullptr;
  // Here and in the tables below, place 0 is for regular weight and 1 for bold.
  std::array<std::optional<std::vector<SystemFont>>, 2> system_fonts_;
  std::vector<Face> faces_;
  std::map<std::pair<std::string, int>, FaceId> by_file_;
  std::array<std::vector<FaceId>, kFontCount> chains_;
  // For each weight.
  std::array<std::unordered_map<std::u32string, std::optional<FaceId>>, 2> system_faces_;
  std::array<std::unordered_map<char32_t, std::vector<std::uint64_t>>, 2> having_;
  std::uint64_t searches_ = 0;
};

// Takes one byte a pixel and leaves out the padding at the end of rows: with a width of 5 and a
// pitch of 8, bytes 0 to 4 of each row. A glyph without pixels, such as a space, gives no
// coverage.
GlyphBitmap Copy(const FT_BitmapGlyphRec& from) {
  GlyphBitmap to{static_cast<int>(from.bitmap.width), static_cast<int>(from.bitmap.rows), from.left,
                 from.top};
  for (int y = 0; y < to.height; ++y) {
    const std::uint8_t* row = from.bitmap.buffer + y * from.bitmap.pitch;
    to.coverage.insert(to.coverage.end(), row, row + to.width);
  }
  return to;
}

}  // namespace

bool IsInvisible(char32_t c) { return base::IsDefaultIgnorable(c); }

FaceId FaceFor(Font font, std::u32string_view letter) {
  return Typefaces::Shared().Find(font, letter);
}

std::u32string ComposedLetter(std::u32string_view letter) {
  // Nothing below the first combining mark composes with anything.
  constexpr char32_t kFirstComposing = 0x300;
  if (std::ranges::all_of(letter, [](char32_t c) { return c < kFirstComposing; })) {
    return std::u32string(letter);
  }
  std::u16string units;
  for (const char32_t c : letter) {
    // ICU works in UTF-16, where a code point above U+FFFF takes two units: U+1F600 becomes D83D
    // DE00.
    if (U_IS_BMP(c)) {
      units.push_back(static_cast<char16_t>(c));
    } else {
      units.append({static_cast<char16_t>(U16_LEAD(c)), static_cast<char16_t>(U16_TRAIL(c))});
    }
  }
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* composing = unorm2_getNFCInstance(&status);
  const auto size = static_cast<std::int32_t>(units.size());
  // Composing never makes a letter more than three times as long.
  std::u16string composed(3 * units.size(), u'\0');
  // The number of units written, which is where reading must stop: the buffer is longer. The jamo
  // U+1112, U+1161 and U+11AB come out as the one unit U+D55C.
  const std::int32_t length =
      U_SUCCESS(status) ? unorm2_normalize(composing, units.data(), size, composed.data(),
                                           static_cast<std::int32_t>(composed.size()), &status)
                        : 0;
  if (U_FAILURE(status)) return std::u32string(letter);
  std::u32string out;
  // `U16_NEXT` moves `i` on, by two units over a surrogate pair.
  for (std::int32_t i = 0; i < length;) {
    UChar32 c = 0;
    U16_NEXT(composed.data(), i, length, c);
    out.push_back(static_cast<char32_t>(c));
  }
  return out;
}

std::uint64_t SystemFontSearches() { return Typefaces::Shared().Searches(); }

FaceId FirstFaceOf(Font font) { return Typefaces::Shared().ChainOf(font).front(); }

// The font still belongs to `Typefaces`, so the caller must not destroy it.
hb_font_t* ShapingFontOf(FaceId face) { return Typefaces::Shared().At(face).shaping; }

float UnitsPerEm(FaceId face) { return Typefaces::Shared().At(face).units_per_em; }

// Gives an empty bitmap when any step fails, as for a face whose file could not be read.
GlyphBitmap RasterizeGlyph(FaceId id, std::uint32_t glyph, float pixel_size, float outline) {
  const Face& face = Typefaces::Shared().At(id);
  // Light hinting sharpens small text without changing its width.
  const FT_Int32 flags = face.hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
  const auto size = static_cast<FT_F26Dot6>(pixel_size * kFixedPointOne);
  FT_Glyph shape = nullptr;
  // The size is set each time, as the face keeps the one from the call before. With no resolution
  // given, FreeType takes 72 dots an inch, so that a point is a pixel. Bitmaps embedded in the
  // font are refused because `Thicken` needs an outline.
  if (!face.outlines || FT_Set_Char_Size(face.outlines, 0, size, 0, 0) ||
      FT_Load_Glyph(face.outlines, glyph, flags | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face.outlines->glyph, &shape)) {
    return {};
  }
  if (outline > 0) Typefaces::Shared().Thicken(shape, outline);
  GlyphBitmap bitmap;
  // On success the outline is freed and `shape` becomes the bitmap glyph, which makes the cast
  // valid. On failure it is still the outline. Either way one glyph is left to free below.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(shape));
  }
  FT_Done_Glyph(shape);
  return bitmap;
}

}  // namespace render
