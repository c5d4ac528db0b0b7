/*
 * Scrolls the texture by the clock, and puts it back in place when disabled.
 */
#include "puzzle/effects/slider_uv_controller.h"

#include <cmath>

#include "engine/render/drawable.h"

namespace puzzle {

void SliderUVController::OnUpdate() {
  // Only the fraction of the second counts: at 12.25 the phase is 0.25.
  const auto phase = static_cast<float>(std::fmod(engine::Time().now, 1));
  node().Get<render::MeshRenderer>().material.texture_offset = phase * engine::Vec2(xDir, yDir);
}

void SliderUVController::OnDisable() {
  node().Get<render::MeshRenderer>().material.texture_offset = engine::Vec2(0);
}

}  // namespace puzzle
