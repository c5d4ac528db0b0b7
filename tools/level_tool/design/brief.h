#pragma once

#include "level_tool/design/level.h"

namespace design {

// What a new level should be made of, written like "A3PS:7:dm": arrows (at least three), portals
// and sliders, seven in all, on a board with dry cubes and mines.
//
// Powers: A arrow, P portal, S slider, J jumper, K double jumper, D directional jumper.
// Cubes: d dry, b breakable, m mine, s shield.
struct Brief {
  int world = 0;
  Stock least{};  // 0 for a power that the level must not give.
  int powers = 0;
  std::vector<Cube> special_cubes;
};

std::optional<Brief> ReadBrief(int world, std::string_view text);

}  // namespace design
