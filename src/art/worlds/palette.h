// The colours of the three worlds. Wherever art takes a `world`, it counts from 0, and any number
// out of range gives the nearest world.
#pragma once

#include "engine/render/light.h"

namespace art {

inline constexpr int kDreamVilla = 0;
inline constexpr int kRoboCharge = 1;
inline constexpr int kLostYeti = 2;
inline constexpr int kWorldCount = 3;

constexpr int NearestWorld(int world) {
  return world < 0 ? 0 : (world < kWorldCount ? world : kWorldCount - 1);
}

struct WorldPalette {
  engine::Color sky_top;
  engine::Color sky_middle;
  engine::Color sky_bottom;
  engine::Color ground;  // Grass, steel or snow...
  engine::Color ground_edge;
  engine::Color soil;  // ...and the earth, hull or ice under it.
  engine::Color soil_deep;
  engine::Color accent;
  engine::Color second_accent;
  render::Daylight daylight;
};

const WorldPalette& PaletteOf(int world);

}  // namespace art
