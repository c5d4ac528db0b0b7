// Boxes and pictures. Both take touches unless told otherwise; disabled, they are neither drawn nor
// touched, while their node's children still are.
#pragma once

#include "engine/ui/sprite.h"

namespace ui {

// A rounded box, with a gradient, a border and a shadow if its style has them.
class Box : public Widget<Box> {
 public:
  explicit Box(render::BoxStyle style = {}) : style(style) { takes_touches = true; }

  void Draw(render::DrawList& list, const Area& area) const override;

  render::BoxStyle style;
  Color tint = engine::kWhite;
};

class Image : public Widget<Image> {
 public:
  // How a texture of another shape than the rectangle is shown. A sliced one is always stretched.
  enum class Fit { kContain, kCover, kStretch };
  // How `fill_amount` uncovers it: from the left, from the bottom, or clockwise from the top.
  // A painter or a sliced texture is fitted into the uncovered part; a plain texture is cut off.
  enum class FillMethod { kHorizontal, kVertical, kRadial };

  explicit Image(Sprite sprite = {}) : sprite(std::move(sprite)) { takes_touches = true; }

  void SetSprite(Sprite shown) { sprite = std::move(shown); }
  // Shows PNG or JPEG bytes. When they do not decode it keeps what it shows and returns false.
  bool ShowEncoded(std::string_view bytes);

  float ContentWidth() const override;
  float ContentHeight(float width) const override;
  void Draw(render::DrawList& list, const Area& area) const override;

  Sprite sprite;
  Color tint = engine::kWhite;
  Color ink = engine::kWhite;  // For a monochrome sprite.
  Fit fit = Fit::kContain;
  render::Corners corners;  // render::kRound makes an avatar.
  FillMethod fill_method = FillMethod::kHorizontal;
  float fill_amount = 1;
};

}  // namespace ui
