// How the theme's solid things are drawn; for the widgets, and for sprites that must match them.
#pragma once

#include "art/ui/theme.h"
#include "engine/render/draw_list.h"

namespace art {

// Under something that stands `height` units off what is behind it.
render::Shadow DropShadow(float height);

// A flat shape with a hard lip under it.
render::BoxStyle Slab(engine::Color color, engine::Color lip_color, float radius, float lip);

// White and raised, or golden.
render::BoxStyle CardStyle(bool highlighted);
// Dark and translucent.
render::BoxStyle GlassStyle(float radius);

// A glossy face on `area`, with its lip showing `lip` units under it.
void DrawCandy(render::DrawList& list, const render::Rect& area, const Shades& shades, float radius,
               float lip, engine::Color tint = engine::kWhite);

}  // namespace art
