// Places and directions on the board. Rows grow along +x, up the screen; columns grow along +z, to
// the left.
#pragma once

#include <optional>

#include "base/enum_names.h"

namespace puzzle {

inline constexpr int kBoardSize = 7;

enum class Direction { Up, Down, Right, Left };

constexpr auto NamesOf(Direction) {
  using enum Direction;
  return std::to_array<base::Named<Direction>>(
      {{Up, "Up"}, {Down, "Down"}, {Right, "Right"}, {Left, "Left"}});
}

inline constexpr std::array kDirections{Direction::Up, Direction::Down, Direction::Right,
                                        Direction::Left};

constexpr char LetterOf(Direction direction) { return base::NameOf(direction).front(); }

constexpr std::optional<Direction> DirectionOfLetter(char letter) {
  for (const Direction direction : kDirections) {
    if (LetterOf(direction) == letter) return direction;
  }
  return std::nullopt;
}

// Reads a direction's letter or its name; any other text is Up.
constexpr Direction GetDirection(std::string_view text) {
  for (const auto& [direction, name] : NamesOf(Direction{})) {
    if (text == name || text == name.substr(0, 1)) return direction;
  }
  return Direction::Up;
}

struct Cell {
  int row = 0;
  int column = 0;

  constexpr bool OnBoard() const {
    return row >= 0 && row < kBoardSize && column >= 0 && column < kBoardSize;
  }

  // The cell `distance` steps away, on the board or not.
  constexpr Cell Toward(Direction direction, int distance = 1) const {
    switch (direction) {
      case Direction::Up:
        return {row + distance, column};
      case Direction::Down:
        return {row - distance, column};
      case Direction::Right:
        return {row, column - distance};
      case Direction::Left:
        return {row, column + distance};
    }
    return *this;
  }

  auto operator<=>(const Cell&) const = default;
};

// Every cell of the board, row by row.
inline constexpr auto kAllCells = [] {
  std::array<Cell, kBoardSize * kBoardSize> cells;
  for (int i = 0; Cell & cell : cells) {
    cell = {i / kBoardSize, i % kBoardSize};
    ++i;
  }
  return cells;
}();

// A cell of the board as two digits, row first: "35".
inline std::string KeyOf(Cell cell) {
  return {static_cast<char>('0' + cell.row), static_cast<char>('0' + cell.column)};
}

// The cell of the board that the first two characters of `text` name.
constexpr std::optional<Cell> CellOfKey(std::string_view text) {
  if (text.size() < 2) return std::nullopt;
  const Cell cell{text[0] - '0', text[1] - '0'};
  return cell.OnBoard() ? std::optional(cell) : std::nullopt;
}

}  // namespace puzzle
