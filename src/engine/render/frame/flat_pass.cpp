/*
 * Turns a list of flat shapes (boxes with shadows, pictures and lines of text) into triangles and
 * draw calls in one pass at the end of a frame. Each shape goes through the same steps: its state
 * and scale are noted, what lies off screen is skipped, a draw call is opened or carried on, and
 * vertices already in pixels are appended to the frame's shared geometry. Edges are smoothed by
 * nested rings of vertices whose alpha falls to nothing across one pixel. Since calls are ranges
 * of the index list, a call has to be chosen before its triangles are added, and the last one is
 * closed at the very end.
 */
#include "engine/render/frame/flat_pass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/frame/sector.h"

namespace render {
namespace {

using engine::Color;
using engine::Vec2;

// From this many pixels on, sparing the blend is worth a draw call of its own.
constexpr float kLargeArea = 40'000;

// A rounded rectangle, as points that can be moved in and out together.
class Outline {
 public:
  // `softness` rounds the corners further, as blurring does.
  Outline(const Rect& rect, Corners corners, float pixels_per_unit, float softness = 0)
      : rect_(rect), limit_(std::min(rect.Size().x, rect.Size().y) / 2) {
    constexpr int kMostSteps = 24;
    // Same order as `sides`, which has y pointing up: clockwise from the top left.
    const std::array radii{corners.top_left, corners.top_right, corners.bottom_right,
                           corners.bottom_left};
    const std::array<Vec2, 4> sides{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
    for (int corner = 0; corner < 4; ++corner) {
      // No corner exceeds half the shorter side, or the arcs of neighbouring corners would
      // overlap.
      const float radius = std::min(std::max(radii[corner], softness), limit_);
      // A radius of 16 at one pixel a unit gives sqrt(16) * 1.08 = 4.32, so five steps and six
      // points for the corner. A sharp corner without softness gives zero steps.
      const float pixels = (radius + softness) * pixels_per_unit;
      // Few enough for speed, and the polygon strays no more than a fifth of a pixel from the arc.
      const int steps =
          std::min<int>(std::ceil(std::sqrt(pixels) * (softness > 0 ? 0.6f : 1.08f)), kMostSteps);
      // A sharp corner is one point of radius zero, which stays sharp however far the outline
      // grows.
      if (steps == 0) points_.push_back({sides[corner], sides[corner], 0});
      // The points between the ends stand out from the arc by as much as their chords' middles
      // fall inside it, which halves the error of all but the two chords at the ends.
      const float half_step = std::cos(engine::kPi / 4 / static_cast<float>(std::max(steps, 1)));
      // With five steps, half a step is 9 degrees, its cosine 0.988 and the reach 1.006.
      const float reach = 2 / (1 + half_step);
      for (int step = 0; steps > 0 && step <= steps; ++step) {
        // Corner 0 runs from -90 degrees, pointing left, to 0, pointing up; each further corner
        // starts a quarter turn later.
        const float angle = (corner - 1 + static_cast<float>(step) / steps) * engine::kPi / 2;
        // The ends keep to the true radius, so that the arc meets the straight sides without a
        // bump.
        const bool is_end = step == 0 || step == steps;
        points_.push_back(
            {sides[corner], {std::sin(angle), std::cos(angle)}, radius, is_end ? 1 : reach});
      }
    }
  }

  std::uint32_t Count() const { return static_cast<std::uint32_t>(points_.size()); }

  // Clockwise from the top left corner.
  Vec2 At(std::uint32_t index, Vec2 growth) const {
    const Point& point = points_[index];
    // Shrinking stops at half the shorter side, where the outline has closed up; beyond that it
    // would turn inside out.
    growth = glm::max(growth, -limit_);
    // The radius changes with the growth, so the arcs keep their centre: radius 10 shrunk by 4 is
    // an arc of 6 about the same point. Shrunk by 12, the points of a corner fall together but
    // keep their number, which joining two rings relies on.
    const Vec2 radius = point.radius > 0 ? glm::max(growth + point.radius, 0.f) : Vec2(0);
    return rect_.Center() + point.side * (rect_.Size() / 2.f + growth - radius) +
           point.outward * radius * point.reach;
  }

 private:
  // `side` names the corner by its signs, and `outward` is the direction from the centre of that
  // corner's arc.
  struct Point {
    Vec2 side;
    Vec2 outward;
    float radius;
    float reach = 1;  // Of the radius.
  };

  Rect rect_;
  float limit_;
  std::vector<Point> points_;
};

// What colours a shape: a vertical gradient, and a part of a texture, across `rect`.
struct Paint {
  Rect rect;
  Color top;
  Color bottom = top;
  Rect uv;

  Paint Faded(float by) const {
    return {rect, top.WithAlpha(top.a * by), bottom.WithAlpha(bottom.a * by), uv};
  }
  bool IsClear() const { return top.a <= 0 && bottom.a <= 0; }
};

bool IsSquare(Corners corners) {
  return std::max(
             {corners.top_left, corners.top_right, corners.bottom_right, corners.bottom_left}) <= 0;
}

// The comparison is exact, so a caller that wants some tolerance grows `outer` first.
bool Holds(const Rect& outer, const Rect& inner) { return outer.Intersection(inner) == inner; }

class Tessellator {
 public:
  Tessellator(Frame& frame, GlyphAtlas& atlas)
      : frame_(frame), geometry_(frame.geometry), atlas_(atlas) {
    // One unit is one pixel, with the origin at the bottom left, because vertices are transformed
    // before they are stored.
    pass_.view_projection = glm::ortho(0.f, frame.size.x, 0.f, frame.size.y);
  }

  void Add(const DrawList::Item& item) {
    state_ = item.state;
    scale_ = {glm::length(state_.transform.x_axis), glm::length(state_.transform.y_axis)};
    zoom_ = std::max(scale_.x, scale_.y);
    // Written as a negation so that a NaN scale is turned away along with a zero one; the division
    // below needs both scales above zero.
    if (!(scale_.x * scale_.y > 0) || !std::isfinite(zoom_)) return;
    // Half a screen pixel in the shape's own units: at a scale of 2 it is 0.25.
    half_pixel_ = 0.5f / scale_;
    std::visit([this](const auto& shape) { Add(shape); }, item.shape);
  }

  // True when a shape covered the whole screen, which hid the passes before.
  bool Finish() {
    // Opening a call closes the one before it, so the last is still open here. The pass is moved
    // out, so this may be called once, after all items.
    if (!pass_.calls.empty()) {
      pass_.calls.back().end_index = geometry_.indices.size();
      frame_.passes.push_back(std::move(pass_));
    }
    return covers_screen_;
  }

 private:
  void Add(const DrawList::Box& box) {
    const BoxStyle& style = box.style;
    const Paint fill{box.rect, style.color, style.bottom_color.value_or(style.color)};
    const Paint border{box.rect, style.border_color};
    const bool has_border = style.border > 0 && !border.IsClear();
    const bool is_solid =
        std::min({fill.top.a, fill.bottom.a, state_.opacity, style.fill.amount}) >= 1;
    // The shadow lies beneath, so it comes first, and before the test of whether the box shows:
    // its offset may bring it on screen when the box is not.
    if (style.shadow.color.a > 0) AddShadow(box, is_solid);
    if ((fill.IsClear() && !has_border) || !Shows(box.rect)) return;
    if (is_solid && IsSquare(style.corners) && CoversScreen(box.rect)) {
      frame_.passes.clear();
      covers_screen_ = true;
      // With no calls left, the next `Use` opens a new one after the indices written so far. Those
      // stay in the geometry, but this pass no longer draws them.
      pass_.calls.clear();
    }
    const float width = has_border ? style.border : 0;
    const Outline outline(box.rect, style.corners, zoom_);
    const Vec2 size = box.rect.Size() * scale_;
    // A solid box of 250 by 200 pixels is drawn without blending; one of 200 by 200 just misses
    // the limit.
    Use(is_solid && size.x * size.y > kLargeArea ? Blend::kOpaque : Blend::kAlpha);
    if (is_solid) AddHidden(box.rect, style.corners, width);
    // Taken before the body, so that a cut takes in body and edge alike. A partly filled box is
    // never solid, so both then lie in one blended call, still open when its triangles are cut.
    const std::size_t first_index = geometry_.indices.size();
    std::uint32_t ring = AddRing(outline, -half_pixel_ - width, fill);
    if (!fill.IsClear()) Fill(outline, ring);

    Use(Blend::kAlpha);
    // A border thinner than a pixel is drawn one pixel wide, and fainter.
    const Paint edge = has_border ? border.Faded(std::min(width * zoom_, 1.f)) : fill;
    if (has_border) {
      // At a scale of 1, a border of 3 has rings at -3.5 in the fill's colour, -2.5 and -0.5 in
      // the border's, and 0.5 clear. A border of 0.4 has -0.9, -0.5, -0.5 and 0.5, at 40% of its
      // alpha.
      ring = Widen(outline, ring, glm::min(half_pixel_ - width, -half_pixel_), edge);
      ring = Widen(outline, ring, -half_pixel_, edge);
    }
    Widen(outline, ring, half_pixel_, edge.Faded(0));
    Cut(first_index, box.rect, style.fill);
  }

  // What a solid box hides: inside its border and soft edge, a band across it between the
  // corners' arcs, and another up it. Only on the pixel grid, where it stands upright. Of its own
  // pass, the calls before the one that it is drawn in.
  void AddHidden(const Rect& rect, Corners corners, float border) {
    constexpr float kSmallest = 256;  // Pixels; smaller ones would hide little.
    const Transform2D& t = state_.transform;
    if (t.x_axis.y != 0 || t.y_axis.x != 0) return;
    const float limit = std::min(rect.Size().x, rect.Size().y) / 2;
    // Limits the radii as the outline does, so that the bands match the shape drawn.
    const auto radius = [&](float a, float b) { return std::min(std::max({a, b, 0.f}), limit); };
    // For a box of 100 by 40 with corners of 10 and no border, at a scale of 1 and on whole
    // pixels, `across` comes to 98 by 18 whole pixels and `up` to 78 by 38.
    const Rect solid = Rect{rect.min + half_pixel_ + border, rect.max - half_pixel_ - border};
    const Rect across{
        {solid.min.x, solid.min.y + radius(corners.bottom_left, corners.bottom_right)},
        {solid.max.x, solid.max.y - radius(corners.top_left, corners.top_right)}};
    const Rect up{{solid.min.x + radius(corners.top_left, corners.bottom_left), solid.min.y},
                  {solid.max.x - radius(corners.top_right, corners.bottom_right), solid.max.y}};
    for (const Rect& band : {across, up}) {
      if (band.Empty()) continue;
      const Vec2 a = t(band.min);
      const Vec2 b = t(band.max);
      // Sorted anew, since a mirroring transform swaps the corners.
      const Rect on_picture = Rect{glm::min(a, b), glm::max(a, b)}.Intersection(Visible());
      // Rounded inwards, so that a pixel covered in part does not count as hidden.
      const Rect whole{glm::ceil(on_picture.min), glm::floor(on_picture.max)};
      if (!whole.Empty() && whole.Size().x * whole.Size().y >= kSmallest) {
        // Needs the box's call to be the latest, so this runs after `Use` and before the edge may
        // open another.
        pass_.hides.push_back({whole, pass_.calls.size() - 1});
      }
      // Without rounding both bands are the same rectangle.
      if (IsSquare(corners)) break;
    }
  }

  void AddShadow(const DrawList::Box& box, bool is_covered) {
    const Shadow& shadow = box.style.shadow;
    const Rect rect = box.rect.Moved(shadow.offset);
    const float reach = std::max(shadow.blur / 2, half_pixel_.x);
    if (!Shows(rect.Grown(reach))) return;

    const Outline outline(rect, box.style.corners, zoom_, shadow.blur / 2);
    const Paint paint{rect, shadow.color};
    Use(Blend::kAlpha);
    const std::size_t first_index = geometry_.indices.size();
    std::uint32_t ring = AddRing(outline, Vec2(-reach), paint);
    // Deeper than this inside its own edge, the shadow lies under the box. With a solid box the
    // middle is left out, and where the blur does not reach in that far, a band of full colour
    // fills the gap: an offset of 6 and a blur of 8 give 6.5 against 4.
    const float hidden_from = glm::length(shadow.offset) + half_pixel_.x;
    if (!is_covered) {
      Fill(outline, ring);
    } else if (hidden_from > reach) {
      Join(outline, AddRing(outline, Vec2(-hidden_from), paint), ring);
    }
    if (shadow.blur > 0) {
      // Straight pieces that follow a blur's S-curve.
      constexpr float kKnee = 0.45f;
      constexpr float kTail = 0.15f;
      // With a blur of 8 the alpha is full at -4, 85% at -1.8, 15% at 1.8 and nothing at 4, so
      // half at the edge itself.
      ring = Widen(outline, ring, Vec2(-reach * kKnee), paint.Faded(1 - kTail));
      ring = Widen(outline, ring, Vec2(reach * kKnee), paint.Faded(kTail));
    }
    Widen(outline, ring, Vec2(reach), paint.Faded(0));
    Cut(first_index, rect, box.style.fill);
  }

  void Add(const DrawList::Picture& picture) {
    const PictureStyle& style = picture.style;
    if (style.tint.a <= 0 || !Shows(picture.rect)) return;
    const Vec2 texels = glm::abs(picture.texture->Size() * style.uv.Size());
    // Screen pixels for each texel: 64 texels across 128 units at a scale of 1 make 2. A different
    // zoom opens a new draw call even for the same texture.
    const Vec2 zoom =
        scale_ * (style.slices ? Vec2(style.slices->scale) : picture.rect.Size() / texels);
    Use(Blend::kAlpha, picture.texture, std::max(zoom.x, zoom.y));
    if (style.slices) return AddSlices(picture);

    const std::size_t first_index = geometry_.indices.size();
    if (IsSquare(style.corners)) {
      frame_.AddQuad(picture.rect, style.uv, state_.transform, Ink(style.tint));
    } else {
      const Outline outline(picture.rect, style.corners, zoom_);
      const Paint paint{picture.rect, style.tint, style.tint, style.uv};
      const std::uint32_t ring = AddRing(outline, -half_pixel_, paint);
      Fill(outline, ring);
      Widen(outline, ring, half_pixel_, paint.Faded(0));
    }
    Cut(first_index, picture.rect, style.fill);
  }

  void AddSlices(const DrawList::Picture& picture) {
    const Slices& slices = *picture.style.slices;
    const Rect& rect = picture.rect;
    const Rect& uv = picture.style.uv;
    const Vec2 low(slices.left, slices.bottom);
    const Vec2 high(slices.right, slices.top);
    const Vec2 fitting = rect.Size() / (low + high);
    // Borders shrink together when the rectangle is too small for them: two of 12 in a width of 18
    // are scaled by 0.75 to 9 each, and the middle column has no width.
    const float scale = std::min({slices.scale, fitting.x, fitting.y});
    const Vec2 texels = picture.texture->Size();
    // Four lines each way bound the nine cells. Corners keep their proportions, edges stretch one
    // way and the middle both.
    const std::array at{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array from{uv.min, uv.min + low / texels, uv.max - high / texels, uv.max};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        const auto cell = [x, y](const std::array<Vec2, 4>& lines) {
          return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
        };
        frame_.AddQuad(cell(at), cell(from), state_.transform, Ink(picture.style.tint));
      }
    }
  }

  void Add(const DrawList::Text& text) {
    const TextStyle& style = text.style;
    const Rect line{text.pen, text.pen + Vec2(text.line.size(), 1) * style.size};
    if (!Shows(line.Grown(style.size / 2 + style.outline))) return;
    // A clear outline counts as none, so the shadow is not thickened by it.
    const float outline = style.outline_color.a > 0 ? style.outline : 0;
    // Back to front: the shadow, as wide as the outlined text, then the outline, then the letters.
    Write(text, style.shadow.offset, outline, style.shadow.color);
    if (outline > 0) Write(text, {0, 0}, outline, style.outline_color);
    Write(text, {0, 0}, 0, style.color);
  }

  void Write(const DrawList::Text& text, Vec2 offset, float outline, Color color) {
    if (color.a <= 0) return;
    Transform2D pen = state_.transform;
    // The offset goes through the transform too, so a shadow turns and scales with its text. Only
    // the origin is rounded; the axes stay as they are.
    pen.origin = glm::round(pen(text.pen + offset));  // On the pixel grid, text is sharpest.
    for (GlyphQuad& quad :
         atlas_.Typeset(text.line, text.style.font, text.style.size, outline, zoom_)) {
      if (!CutToReach(text.reach, quad)) continue;
      // Asked for each glyph, as the page may change within a line; while it does not, the call
      // goes on.
      Use(Blend::kAlpha, nullptr, 1, quad.page);
      frame_.AddQuad(quad.rect, quad.uv, pen, Ink(color));
    }
  }

  // Whether any of `rect` is on screen and inside the clip.
  bool Shows(const Rect& rect) const {
    const Transform2D& t = state_.transform;
    // The upright box around the turned shape: a square of 10 turned by 45 degrees counts as 14.1
    // each way. It may keep a shape whose corner just misses the screen, but drops none that
    // shows.
    const Vec2 size = glm::abs(t.x_axis) * rect.Size().x + glm::abs(t.y_axis) * rect.Size().y;
    return !Rect::Around(t(rect.Center()), size).Intersection(Visible()).Empty();
  }

  bool CoversScreen(const Rect& rect) const {
    const Transform2D& t = state_.transform;
    // The clip counts too, so a huge box seen through a small clip does not cover. Half a pixel
    // may be missing: an edge at 1919.6 still covers a width of 1920.
    const Rect covered = Rect{t(rect.min), t(rect.max)}.Intersection(Visible());
    return t.x_axis.y == 0 && t.y_axis.x == 0 && Holds(covered.Grown(0.5f), {{0, 0}, frame_.size});
  }

  Rect Visible() const {
    const Rect screen{{0, 0}, frame_.size};
    return state_.clip ? screen.Intersection(*state_.clip) : screen;
  }

  // Triangles go on into the same draw call for as long as they need nothing else.
  void Use(Blend blend, const TexturePtr& texture = nullptr, float texture_zoom = 1,
           const std::shared_ptr<GlyphPage>& glyphs = nullptr) {
    if (!pass_.calls.empty()) {
      DrawCall& last = pass_.calls.back();
      // Whatever differs between calls here has to be compared, or a shape would be drawn with the
      // settings of the one before.
      if (last.material.blend == blend && last.material.texture == texture &&
          last.texture_zoom == texture_zoom && last.glyphs == glyphs && last.clip == state_.clip &&
          last.ambient == state_.ambient) {
        return;
      }
      last.end_index = geometry_.indices.size();
    }
    pass_.calls.push_back({
        .first_index = geometry_.indices.size(),
        .material = {.lit = false, .blend = blend, .two_sided = true, .texture = texture},
        .texture_zoom = texture_zoom,
        .glyphs = glyphs,
        .ambient = state_.ambient,
        .clip = state_.clip,
    });
  }

  Pixel Ink(Color color) const { return ToPixel(color.WithAlpha(color.a * state_.opacity)); }

  // A ring is known by the index of its first vertex.
  std::uint32_t AddRing(const Outline& outline, Vec2 growth, const Paint& paint) {
    // Read before any vertex is added.
    const std::uint32_t ring = geometry_.NextIndex();
    for (std::uint32_t i = 0; i < outline.Count(); ++i) {
      const Vec2 point = outline.At(i, growth);
      // A ring grown past the rectangle goes slightly beyond 0 to 1, so gradient and texture carry
      // on at the same slope into the soft edge.
      const Vec2 part = (point - paint.rect.min) / paint.rect.Size();
      geometry_.vertices.push_back({.position = {state_.transform(point), 0},
                                    .uv = paint.uv.min + paint.uv.Size() * part,
                                    .color = Ink(Lerp(paint.bottom, paint.top, part.y))});
    }
    return ring;
  }

  // Both rings must come from the same outline, so that equal places in them belong together.
  // Starting with the last point as `before` closes the loop.
  void Join(const Outline& outline, std::uint32_t inner, std::uint32_t outer) {
    for (std::uint32_t i = 0, before = outline.Count() - 1; i < outline.Count(); before = i++) {
      geometry_.AddQuad(inner + before, outer + before, outer + i, inner + i);
    }
  }

  std::uint32_t Widen(const Outline& outline, std::uint32_t inner, Vec2 growth,
                      const Paint& paint) {
    const std::uint32_t outer = AddRing(outline, growth, paint);
    Join(outline, inner, outer);
    return outer;
  }

  // By cutting off every other corner, again and again: a fan's long slivers rasterise slowly.
  void Fill(const Outline& outline, std::uint32_t ring) {
    // Needs a convex outline. Eight points give 0-1-2, 2-3-4, 4-5-6 and 6-7-0, then 0-2-4 and
    // 4-6-0: six triangles. `far` wraps round to the first point, and where it would equal `i`
    // nothing is left to cut.
    const std::uint32_t count = outline.Count();
    for (std::uint32_t step = 1; step < count; step *= 2) {
      for (std::uint32_t i = 0; i + step < count; i += 2 * step) {
        const std::uint32_t far = i + 2 * step < count ? i + 2 * step : 0;
        if (far != i) geometry_.AddTriangle(ring + i, ring + i + step, ring + far);
      }
    }
  }

  void Cut(std::size_t first_index, const Rect& rect, RadialFill fill) {
    if (fill.amount >= 1) return;
    // The centre is given in pixels, as the vertices already are.
    CutToSector(geometry_, first_index, state_.transform(rect.Center()), state_.transform, fill);
  }

  Frame& frame_;
  Geometry& geometry_;
  GlyphAtlas& atlas_;
  Pass pass_;
  bool covers_screen_ = false;
  // Set for each item, with the three scales below, before its shape is added; the drawing methods
  // read them from here.
  DrawList::State state_;
  Vec2 scale_{1};   // Pixels for each unit, along the shape's own axes...
  float zoom_ = 1;  // ...and the greater of the two.
  Vec2 half_pixel_{0.5f};
};

}  // namespace

// Items are drawn in the order of the list, later ones on top. Passes meant to lie beneath must be
// in the frame already, since a solid box over the whole screen removes them, and the result then
// is true.
bool AddFlatPass(const DrawList& list, Frame& frame, GlyphAtlas& atlas) {
  Tessellator tessellator(frame, atlas);
  for (const DrawList::Item& item : list.Items()) tessellator.Add(item);
  return tessellator.Finish();
}

}  // namespace render
