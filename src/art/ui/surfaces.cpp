/*
 * Turns a few measures and colours into box styles and, in DrawCandy, into three stacked boxes:
 * lip, face and gloss.
 */
#include "art/ui/surfaces.h"

#include <algorithm>

namespace art {

// Height 8 gives a shadow 8 units lower with a blur of 20, so higher things cast softer shadows.
render::Shadow DropShadow(float height) {
  return {.color = palette::kNight.WithAlpha(0.28f), .offset = {0, -height}, .blur = 2.5f * height};
}

render::BoxStyle Slab(engine::Color color, engine::Color lip_color, float radius, float lip) {
  return {.color = color, .corners = radius, .shadow = {.color = lip_color, .offset = {0, -lip}}};
}

render::BoxStyle CardStyle(bool highlighted) {
  // Serves as both lip and border, so that they merge into one edge.
  const engine::Color edge = highlighted ? engine::Rgb(0xF2B63C) : palette::kLine;
  render::BoxStyle style =
      Slab(highlighted ? engine::Rgb(0xFFF4CF) : palette::kPaper, edge, kRadius, 4);
  style.border = 2;
  style.border_color = edge;
  return style;
}

render::BoxStyle GlassStyle(float radius) {
  return {.color = engine::Rgb(0x30217A, 0.84f),
          .corners = radius,
          .border = 2,
          .border_color = engine::Rgb(0xC9BBFF, 0.75f)};
}

void DrawCandy(render::DrawList& list, const render::Rect& area, const Shades& shades, float radius,
               float lip, engine::Color tint) {
  constexpr float kRim = 2;
  constexpr float kGlossInset = 4;
  constexpr float kTallestGloss = 34;
  // At most half the shorter side: a radius of 60 on a face 72 high becomes 36.
  radius = std::min({radius, area.Size().x / 2, area.Size().y / 2});

  // Reaches below the area by the lip and is drawn first, so that the face leaves just the lip and
  // a thin rim of it in view.
  list.AddBox({area.min - engine::Vec2(0, lip), area.max},
              {.color = shades.dark * tint, .corners = radius, .shadow = DropShadow(lip / 2)});
  const render::Rect face = area.Grown(-kRim);
  list.AddBox(
      face,
      {.color = shades.light * tint, .bottom_color = shades.base * tint, .corners = radius - kRim});

  render::Rect gloss = face.Grown(-kGlossInset);
  const float round = std::max(radius - kRim - kGlossInset, 0.f);
  // Covers the upper half of the inset face, up to 34 units, but is never lower than its two
  // corner radii need: an inset face 60 high gets 30, or 40 if its corners are 20 round.
  gloss.min.y = gloss.max.y - std::max(std::min(gloss.Size().y / 2, kTallestGloss), 2 * round);
  // The gloss stays white under any tint and takes over only its alpha, so it fades with the rest.
  list.AddBox(gloss, {.color = engine::kWhite.WithAlpha(0.38f * tint.a),
                      .bottom_color = engine::kClear,
                      .corners = round});
}

}  // namespace art
