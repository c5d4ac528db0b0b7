#include "engine/render/frame/typeface.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <array>
#include <map>
#include <optional>
#include <unordered_map>

#include "base/log.h"
#include "base/unicode.h"

namespace render {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/";
constexpr float kFixedPointOne = 64;
constexpr std::size_t kFontCount = static_cast<std::size_t>(Font::kBoldFigures) + 1;

// In the order they are asked for a letter.
std::vector<std::string_view> FilesOf(Font font) {
  constexpr std::string_view kOtherScripts = "droid/DroidSansFallbackFull.ttf";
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

struct Face {
  FT_Face outlines = nullptr;  // Null where the file could not be read.
  hb_font_t* shaping = nullptr;
  float units_per_em = 1;
  bool hinted = true;
};

// Opens each file when it is first needed, and keeps it open.
class Typefaces {
 public:
  static Typefaces& Shared() {
    static Typefaces shared;
    return shared;
  }

  Typefaces() {
    FT_Init_FreeType(&library_);
    FT_Stroker_New(library_, &stroker_);
  }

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

  const Face& At(FaceId id) const { return faces_.at(id); }

  const std::vector<FaceId>& ChainOf(Font font) {
    std::vector<FaceId>& chain = chains_.at(static_cast<std::size_t>(font));
    if (chain.empty()) {
      for (const std::string_view file : FilesOf(font)) {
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
    for (const FaceId face : chain) {
      if (Has(face, letter.front())) return face;
    }
    // What a private code point stands for differs from font to font (in some, an icon).
    if (font != Font::kIcons && !base::IsPrivateUse(letter.front())) {
      if (const auto system = SystemFaceWith(letter.front(), IsBold(font))) return *system;
    }
    return chain.front();
  }

  void Thicken(FT_Glyph& shape, float pixels) {
    FT_Stroker_Set(stroker_, static_cast<FT_Fixed>(pixels * kFixedPointOne),
                   FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker_, false, true);
  }

 private:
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
      face.units_per_em = static_cast<float>(std::max(hb_face_get_upem(shapes), 1u));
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
    if (IsInvisible(base)) return true;
    if (!Has(face, base)) return false;
    for (const char32_t mark : letter.substr(1)) {
      hb_codepoint_t composed = 0;
      if (IsInvisible(mark) || Has(face, mark)) continue;
      if (!hb_unicode_compose(hb_unicode_funcs_get_default(), base, mark, &composed) ||
          !Has(face, composed)) {
        return false;
      }
      base = composed;
    }
    return true;
  }

  // Of the system's fonts, in the order fontconfig prefers them, the first that has the letter.
  // Each letter is asked about once.
  std::optional<FaceId> SystemFaceWith(char32_t c, bool bold) {
    const auto [known, is_new] = system_faces_[bold].try_emplace(c);
    if (!is_new) return known->second;
    for (const SystemFont& font : SystemFonts(bold)) {
      if (!FcCharSetHasChar(font.letters, c)) continue;
      const FaceId face = Open(font.file, font.index, true);
      if (Has(face, c)) return known->second = face;
    }
    return std::nullopt;
  }

  struct SystemFont {
    std::string file;
    int index = 0;
    FcCharSet* letters = nullptr;
  };

  // Sorted once for each weight, which spares sorting them again for every letter.
  const std::vector<SystemFont>& SystemFonts(bool bold) {
    std::optional<std::vector<SystemFont>>& fonts = system_fonts_[bold];
    if (fonts) return *fonts;
    fonts.emplace();
    if (!system_config_) system_config_ = FcInitLoadConfigAndFonts();
    if (!system_config_) return *fonts;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(system_config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(system_config_, pattern, FcFalse, nullptr, &result);
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
      FcCharSet* letters = nullptr;
      FcChar8* file = nullptr;
      int index = 0;
      FcBool scalable = FcFalse;
      const FcPattern* font = sorted->fonts[i];
      if (FcPatternGetCharSet(font, FC_CHARSET, 0, &letters) != FcResultMatch ||
          FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
          FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) {
        continue;
      }
      FcPatternGetInteger(font, FC_INDEX, 0, &index);
      fonts->push_back({reinterpret_cast<const char*>(file), index, FcCharSetCopy(letters)});
    }
    if (sorted) FcFontSetDestroy(sorted);
    FcPatternDestroy(pattern);
    return *fonts;
  }

  FT_Library library_ = nullptr;
  FT_Stroker stroker_ = nullptr;
  FcConfig* system_config_ = nullptr;
  std::array<std::optional<std::vector<SystemFont>>, 2> system_fonts_;
  std::vector<Face> faces_;
  std::map<std::pair<std::string, int>, FaceId> by_file_;
  std::array<std::vector<FaceId>, kFontCount> chains_;
  std::array<std::unordered_map<char32_t, std::optional<FaceId>>, 2> system_faces_;
};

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

FaceId FirstFaceOf(Font font) { return Typefaces::Shared().ChainOf(font).front(); }

hb_font_t* ShapingFontOf(FaceId face) { return Typefaces::Shared().At(face).shaping; }

float UnitsPerEm(FaceId face) { return Typefaces::Shared().At(face).units_per_em; }

GlyphBitmap RasterizeGlyph(FaceId id, std::uint32_t glyph, float pixel_size, float outline) {
  const Face& face = Typefaces::Shared().At(id);
  // Light hinting sharpens small text without changing its width.
  const FT_Int32 flags = face.hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
  const auto size = static_cast<FT_F26Dot6>(pixel_size * kFixedPointOne);
  FT_Glyph shape = nullptr;
  if (!face.outlines || FT_Set_Char_Size(face.outlines, 0, size, 0, 0) ||
      FT_Load_Glyph(face.outlines, glyph, flags | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face.outlines->glyph, &shape)) {
    return {};
  }
  if (outline > 0) Typefaces::Shared().Thicken(shape, outline);
  GlyphBitmap bitmap;
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(shape));
  }
  FT_Done_Glyph(shape);
  return bitmap;
}

}  // namespace render
