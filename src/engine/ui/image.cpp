#include "engine/ui/image.h"

#include <algorithm>

namespace ui {
namespace {

// The bottom left `part` of an area.
Area Part(const Area& area, Vec2 part) { return {area.min, area.min + area.Size() * part}; }

}  // namespace

void Box::Draw(render::DrawList& list, const Area& area) const {
  render::BoxStyle tinted = style;
  tinted.color = style.color * tint;
  tinted.border_color = style.border_color * tint;
  tinted.shadow.color.a *= tint.a;
  if (style.bottom_color) tinted.bottom_color = *style.bottom_color * tint;
  list.AddBox(area, tinted);
}

bool Image::ShowEncoded(std::string_view bytes) {
  Sprite decoded = Sprite::Decode(bytes);
  if (!decoded) return false;
  sprite = std::move(decoded);
  return true;
}

float Image::ContentWidth() const { return sprite.texture ? sprite.texture->Size().x : 0; }

float Image::ContentHeight(float width) const {
  if (!sprite.texture) return 0;
  const Vec2 size = sprite.texture->Size();
  return sprite.slices ? size.y : width * size.y / size.x;
}

void Image::Draw(render::DrawList& list, const Area& /*area*/) const {
  Area area = rect().InnerArea();
  const float amount = engine::Clamp01(fill_amount);
  if (!sprite || area.Empty() || amount == 0) return;
  const Color color = sprite.monochrome ? tint * ink : tint;
  const Vec2 part{fill_method == FillMethod::kHorizontal ? amount : 1,
                  fill_method == FillMethod::kVertical ? amount : 1};
  if (sprite.painter) return sprite.painter(list, Part(area, part), color);

  render::PictureStyle style{.tint = color, .slices = sprite.slices, .corners = corners};
  if (fill_method == FillMethod::kRadial) style.fill.amount = amount;
  if (!sprite.slices) {
    const Vec2 ratio = area.Size() / sprite.texture->Size();
    if (fit == Fit::kContain) {
      area = Area::Around(area.Center(), sprite.texture->Size() * std::min(ratio.x, ratio.y));
    } else if (fit == Fit::kCover) {
      style.uv = Area::Around(kCenter, ratio / std::max(ratio.x, ratio.y));
    }
    style.uv = Part(style.uv, part);
  }
  list.AddPicture(Part(area, part), sprite.texture, style);
}

}  // namespace ui
