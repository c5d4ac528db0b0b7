// One way to solve a level, and the answer string that it travels as: a section for each power,
// joined by semicolons, each its count and then its entries, as in "1,33U,;0,;0,;0,;0,;0,".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/level/cell.h"
#include "puzzle/level/powers.h"

namespace puzzle {

// The entries as they stand in the string: a cell's key, and for a directed power its letter.
// Portal ends come in adjacent pairs.
using Answer = PerPower<std::vector<std::string>>;

// One power on the board; for portals, one pair.
struct Placement {
  Powers power = Powers::Arrow;
  Cell cell;
  Direction direction = Direction::Up;  // Of a directed power.
  Cell partner{};                       // A portal's other end.

  bool operator==(const Placement&) const = default;
};

// A section that does not read is logged; it and those after it stay empty.
Answer ReadAnswer(std::string_view text);
std::string WriteAnswer(const Answer& answer);

// In the order of the string. An entry that names no cell, or lacks its letter or its partner, is
// logged and left out; an unknown letter points Down.
std::vector<Placement> PlacementsOf(const Answer& answer);

}  // namespace puzzle
