// Glyphs, rasterised at the sizes they are drawn and packed into a few large pictures.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/frame/typeface.h"

namespace render {

struct GlyphPage {
  static constexpr int kSide = 1024;

  GlyphPage();

  // Rows from the top. Those below `used_rows` are clear, and take no memory until written.
  std::unique_ptr<std::uint8_t[], void (*)(void*)> coverage;
  int used_rows = 0;
  // The rows written since the renderer last took them.
  int first_changed_row = kSide;
  int end_of_changed_rows = 0;
};

struct GlyphQuad {
  std::shared_ptr<GlyphPage> page;
  Rect rect;  // From the pen, in the units of the text's size.
  Rect uv;
};

// Cuts a glyph's quad to the rows that its line may reach, from its pen: false if none of it is
// left.
bool CutToReach(const InkReach& reach, GlyphQuad& quad);

class GlyphAtlas {
 public:
  // The line's visible glyphs, shaped, as sharp as can be where a unit covers `pixels_per_unit`.
  std::vector<GlyphQuad> Typeset(std::string_view line, Font font, float size, float outline,
                                 float pixels_per_unit);

 private:
  // A glyph's rect is in pixels here.
  const GlyphQuad& Find(FaceId face, std::uint32_t glyph, int pixel_size, int outline_quarters);
  void MakeRoom(int width, int height);

  std::unordered_map<std::uint64_t, GlyphQuad> glyphs_;
  std::shared_ptr<GlyphPage> page_;
  int page_count_ = 0;
  int x_ = 0;
  int shelf_top_ = 0;
  int shelf_bottom_ = 0;
};

}  // namespace render
