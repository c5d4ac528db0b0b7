#include "engine/render/frame/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <array>
#include <map>
#include <unordered_map>

#include "base/log.h"

namespace render {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/";
constexpr float kFixedPointOne = 64;
constexpr std::size_t kFontCount = static_cast<std::size_t>(Font::kBoldFigures) + 1;

// In the order they are asked for a character.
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

struct Glyph {
  FT_Face face = nullptr;  // Null for what takes no room.
  FT_UInt index = 0;
  float advance = 0;
};

// Opens each file when it is first needed.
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
    FT_Stroker_Done(stroker_);
    FT_Done_FreeType(library_);
  }

  const Glyph& Find(Font font, char32_t character) {
    const auto [entry, is_new] = glyphs_[static_cast<int>(font)].try_emplace(character);
    if (is_new && character >= ' ') entry->second = Search(font, character);
    return entry->second;
  }

  void Thicken(FT_Glyph& shape, float pixels) {
    FT_Stroker_Set(stroker_, static_cast<FT_Fixed>(pixels * kFixedPointOne),
                   FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker_, false, true);
  }

 private:
  Glyph Search(Font font, char32_t character) {
    for (const std::string_view file : FilesOf(font)) {
      const FT_Face face = Open(file);
      const FT_UInt index = face ? FT_Get_Char_Index(face, character) : 0;
      if (index == 0) continue;
      FT_Fixed advance = 0;
      FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
      return {face, index, static_cast<float>(advance) / face->units_per_EM};
    }
    return character == '?' ? Glyph() : Search(font, '?');
  }

  FT_Face Open(std::string_view file) {
    const auto [entry, is_new] = faces_.try_emplace(file);
    if (is_new) {
      const std::string path = std::string(kFontFolder).append(file);
      if (FT_New_Face(library_, path.c_str(), 0, &entry->second) != 0) {
        base::LogError("The font {} is missing", path);
      }
    }
    return entry->second;
  }

  FT_Library library_ = nullptr;
  FT_Stroker stroker_ = nullptr;
  std::map<std::string_view, FT_Face> faces_;
  std::array<std::unordered_map<char32_t, Glyph>, kFontCount> glyphs_;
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

namespace {

bool IsFigure(Font font, char32_t character) {
  return font == Font::kBoldFigures && character >= U'0' && character <= U'9';
}

}  // namespace

float AdvanceOf(Font font, char32_t character) {
  if (IsFigure(font, character)) return Typefaces::Shared().Find(font, U'0').advance;
  return Typefaces::Shared().Find(font, character).advance;
}

// A figure stands in the middle of its room.
float OffsetOf(Font font, char32_t character) {
  if (!IsFigure(font, character)) return 0;
  return (AdvanceOf(font, character) - Typefaces::Shared().Find(font, character).advance) / 2;
}

GlyphBitmap RasterizeGlyph(Font font, char32_t character, float pixel_size, float outline) {
  const Glyph& glyph = Typefaces::Shared().Find(font, character);
  // Light hinting sharpens small text without changing its width.
  const FT_Int32 flags = font == Font::kIcons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
  const auto size = static_cast<FT_F26Dot6>(pixel_size * kFixedPointOne);
  FT_Glyph shape = nullptr;
  if (!glyph.face || FT_Set_Char_Size(glyph.face, 0, size, 0, 0) ||
      FT_Load_Glyph(glyph.face, glyph.index, flags | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(glyph.face->glyph, &shape)) {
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
