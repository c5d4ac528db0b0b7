/*
 * Keeps one fixed set of colours and daylight for each world, and finds it by the world's number.
 */
#include "art/worlds/palette.h"

#include <array>

namespace art {

const WorldPalette& PaletteOf(int world) {
  using engine::Rgb;
  // The entries stand in the order of kDreamVilla, kRoboCharge and kLostYeti, since the world's
  // number is the index. Static storage keeps the returned reference valid after the call.
  static constexpr std::array<WorldPalette, kWorldCount> kPalettes{{
      {.sky_top = Rgb(0x3FA3F2),
       .sky_middle = Rgb(0xA5DDFA),
       .sky_bottom = Rgb(0xFFD0B5),
       .ground = Rgb(0x8FDB45),
       .ground_edge = Rgb(0x52B538),
       .soil = Rgb(0xD99456),
       .soil_deep = Rgb(0x96533F),
       .accent = Rgb(0xFF8FB8),
       .second_accent = Rgb(0xFFD84A),
       .daylight = {{1.1f, 1.06f, 0.98f}, {0.66f, 0.64f, 0.8f}, {0.12f, 0.1f, 0.08f}}},
      {.sky_top = Rgb(0x130F40),
       .sky_middle = Rgb(0x35268A),
       .sky_bottom = Rgb(0xB04FB8),
       .ground = Rgb(0xB4C6EA),
       .ground_edge = Rgb(0x7B8FCB),
       .soil = Rgb(0x6577D0),
       .soil_deep = Rgb(0x353A8E),
       .accent = Rgb(0x4DF3FF),
       .second_accent = Rgb(0xFFC93C),
       .daylight = {{1.05f, 1.05f, 1.1f}, {0.58f, 0.54f, 0.82f}, {0.08f, 0.16f, 0.24f}}},
      {.sky_top = Rgb(0x1C2A70),
       .sky_middle = Rgb(0x6A62C0),
       .sky_bottom = Rgb(0xFFB3A3),
       .ground = Rgb(0xE9F1FD),
       .ground_edge = Rgb(0xB4CFF7),
       .soil = Rgb(0x6AD2F7),
       .soil_deep = Rgb(0x2F72D2),
       .accent = Rgb(0x6BFFCE),
       .second_accent = Rgb(0xFFC46B),
       .daylight = {{1.05f, 1.02f, 1.02f}, {0.64f, 0.7f, 0.93f}, {0.12f, 0.08f, 0.12f}}},
  }};
  // -1 reads the first entry and 7 the last, so the index stays within the array.
  return kPalettes[NearestWorld(world)];
}

}  // namespace art
