// The editor's tutorial: the hand builds a small level from nothing, and tries it.
#pragma once

#include "puzzle/screen/film.h"

namespace puzzle {

// The frame has a tool button for each of a cube, the start, the home and an arrow, in that order.
class EditorFilm : public Film {
 public:
  std::vector<Cell> path;  // From the start to the home.
  Cell bend;
  Direction turn = Direction::Up;
  engine::Handle<engine::Node> placeholders;  // Each child is one.

 private:
  void ResetBoard() override;
  engine::Routine Prepare() override;

  engine::Routine PaintPath();
  engine::Node& PlaceholderAt(Cell cell) const;
};

}  // namespace puzzle
