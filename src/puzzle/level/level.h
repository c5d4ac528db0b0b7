// A level, and the question string that it travels as: 49 cell characters, then the world, the
// start, the home, the start direction and the stock of each power, all joined by commas.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "puzzle/level/cell.h"
#include "puzzle/level/powers.h"

namespace puzzle {

inline constexpr int kWorldCount = 3;

// What a cell holds before any power is placed. The values are the question string's characters.
enum class Ground : char {
  Empty = '0',
  Normal = '1',
  Dry = '2',
  Breakable = '3',
  Mine = '4',
  Shield = '5',
};

class Grid {
 public:
  Grid() { cells_.fill(Ground::Empty); }

  // Empty off the board.
  Ground At(Cell cell) const { return cell.OnBoard() ? cells_[IndexOf(cell)] : Ground::Empty; }
  // Throws off the board.
  void Set(Cell cell, Ground ground) { cells_.at(IndexOf(cell)) = ground; }

  bool operator==(const Grid&) const = default;

 private:
  static std::size_t IndexOf(Cell cell) {
    return cell.OnBoard() ? cell.row * kBoardSize + cell.column : kAllCells.size();
  }

  std::array<Ground, kAllCells.size()> cells_;
};

struct Level {
  Grid grid;
  int world = 0;
  Cell start;
  Cell home;
  Direction start_direction = Direction::Up;
  PowerCounts stock;

  bool operator==(const Level&) const = default;
};

// Question strings come from the server and from other players, so this is where they are checked:
// a level that it gives has a known world, and its start and home on cubes. For any other text it
// logs the reason and gives nothing.
std::optional<Level> ReadQuestion(std::string_view text);
std::string WriteQuestion(const Level& level);

}  // namespace puzzle
