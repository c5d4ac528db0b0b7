/*
 * Turns lines of text into textured quads, rasterising a glyph the first time it is needed in a
 * given face, size and outline. Typesetting shapes the line and looks up each glyph; a new one is
 * copied into the current page, where glyphs stand side by side on shelves that fill from the top.
 * Pages are shared with the quads that use them, so a page lives on after the atlas has moved to
 * another.
 */
#include "engine/render/frame/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/render/frame/shaping.h"

namespace render {

// Moves the texture's edges in proportion to the quad's, so the glyph is cropped and not squeezed.
// A quad from -4 to 12 cut at -2 loses 2 of its 16 units, and an eighth of its uv height.
bool CutToReach(const InkReach& reach, GlyphQuad& quad) {
  Rect& rect = quad.rect;
  Rect& uv = quad.uv;
  const float low = std::max(rect.min.y, -reach.below);
  const float high = std::min(rect.max.y, reach.above);
  if (low == rect.min.y && high == rect.max.y) return true;
  if (high <= low) return false;
  const float texels = (uv.max.y - uv.min.y) / (rect.max.y - rect.min.y);
  uv = {{uv.min.x, uv.min.y + (low - rect.min.y) * texels},
        {uv.max.x, uv.min.y + (high - rect.min.y) * texels}};
  rect = {{rect.min.x, low}, {rect.max.x, high}};
  return true;
}
namespace {

using engine::Vec2;

constexpr int kMostPages = 3;
constexpr float kLargestExactSize = 48;
constexpr float kLargestSize = 320;
constexpr float kThickestOutline = 60;
// A clear pixel around each glyph lets its edge fade out when it is drawn between pixels.
constexpr int kMargin = 1;

// Large text comes in coarser steps, or a title that grows would fill the atlas.
int RasterSize(float pixel_size) {
  constexpr float kStepsPerOctave = 8;
  // Up to 48 pixels the size is rounded to a whole pixel, and never to 0. Above that, 100 has a
  // log2 of 6.64, which rounds to 6.625 and gives 99.
  if (pixel_size <= kLargestExactSize) return std::max<int>(std::lround(pixel_size), 1);
  const float step = std::round(std::log2(pixel_size) * kStepsPerOctave) / kStepsPerOctave;
  return std::lround(std::min(std::exp2(step), kLargestSize));
}

}  // namespace

GlyphPage::GlyphPage()
    : coverage(static_cast<std::uint8_t*>(std::calloc(kSide * kSide, 1)), &std::free) {
  if (!coverage) throw std::bad_alloc();
}

std::vector<GlyphQuad> GlyphAtlas::Typeset(std::string_view line, Font font, float size,
                                           float outline, float pixels_per_unit) {
  const float pixel_size = size * pixels_per_unit;
  // Written this way round so that a size that is not a number is turned away too.
  if (!(pixel_size >= 1)) return {};
  const int raster_size = RasterSize(pixel_size);
  // Small text keeps the screen's pixel grid, at the price of being up to half a pixel off in size.
  const float texel = pixel_size <= kLargestExactSize ? 1 / pixels_per_unit : size / raster_size;
  const int outline_quarters = std::lround(std::clamp(outline / texel, 0.f, kThickestOutline) * 4);

  std::vector<GlyphQuad> quads;
  float pen = 0;
  for (const ShapedGlyph& glyph : Shape(font, line)->glyphs) {
    // The reference must be used before the next lookup, which may empty the map.
    const GlyphQuad& quad = Find(glyph.face, glyph.glyph, raster_size, outline_quarters);
    // A glyph with no ink, such as a space, has no page but still moves the pen.
    if (quad.page) {
      const Rect rect{quad.rect.min * texel, quad.rect.max * texel};
      const Vec2 place = Vec2(pen + glyph.x_offset, glyph.y_offset) * size;
      quads.push_back({quad.page, rect.Moved(place), quad.uv});
    }
    pen += glyph.advance;
  }
  return quads;
}

const GlyphQuad& GlyphAtlas::Find(FaceId face, std::uint32_t glyph, int pixel_size,
                                  int outline_quarters) {
  // Size and outline take ten bits each, which their limits of 320 pixels and 240 quarters fit.
  // The face has the twelve bits above them.
  const std::uint64_t style = std::uint64_t{face} << 20 | pixel_size << 10 | outline_quarters;
  const std::uint64_t key = style << 32 | glyph;
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

  const GlyphBitmap bitmap = RasterizeGlyph(face, glyph, pixel_size, outline_quarters / 4.f);
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  // Remembers an empty quad, so that the glyph is not rasterised again.
  if (bitmap.coverage.empty() || std::max(width, height) > GlyphPage::kSide) return glyphs_[key];

  // Has to come before the place is read and the quad is stored, as it may change the page and
  // empty the map.
  MakeRoom(width, height);
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(&bitmap.coverage[y * bitmap.width], bitmap.width,
                &page_->coverage[(shelf_top_ + kMargin + y) * GlyphPage::kSide + x_ + kMargin]);
  }
  page_->first_changed_row = std::min(page_->first_changed_row, shelf_top_);
  page_->end_of_changed_rows = std::max(page_->end_of_changed_rows, shelf_bottom_);
  page_->used_rows = std::max(page_->used_rows, shelf_bottom_);

  const Vec2 size(width, height);
  // The bottom left corner from the pen, with y up. A bitmap 10 rows high with its top at 8 is 12
  // high with margins, and starts at 8 + 1 - 12 = -3.
  const Vec2 corner(bitmap.left - kMargin, bitmap.top + kMargin - height);
  // The page's rows count from the top but uv from the bottom, hence the flip.
  const Vec2 place(x_, GlyphPage::kSide - shelf_top_ - height);
  const Vec2 side(GlyphPage::kSide);
  x_ += width;
  return glyphs_[key] = {page_, {corner, corner + size}, {place / side, (place + size) / side}};
}

// A glyph that does not fit beside the last one starts a new shelf below the tallest on this one.
// If that runs off the page, a new page begins.
void GlyphAtlas::MakeRoom(int width, int height) {
  if (x_ + width > GlyphPage::kSide) {
    x_ = 0;
    shelf_top_ = shelf_bottom_;
  }
  if (!page_ || shelf_top_ + height > GlyphPage::kSide) {
    // Starting over forgets what is no longer shown. The frame in hand keeps its own pages alive.
    if (++page_count_ > kMostPages) {
      glyphs_.clear();
      page_count_ = 1;
    }
    page_ = std::make_shared<GlyphPage>();
    x_ = shelf_top_ = shelf_bottom_ = 0;
  }
  shelf_bottom_ = std::max(shelf_bottom_, shelf_top_ + height);
}

}  // namespace render
