#pragma once

#include "engine/ui/rect.h"

namespace scenes {

// The picture of the placeholder video: Pimo hops along a row of cubes and finds a heart.
class HoppingClip : public ui::Widget<HoppingClip> {
 public:
  static constexpr engine::Seconds kLength = 6s;

  void Draw(render::DrawList& list, const ui::Area& area) const override;

  engine::Seconds time = 0s;
};

}  // namespace scenes
