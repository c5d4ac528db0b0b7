// Finds the board's cubes by their cells.
#pragma once

#include <map>

#include "engine/scene/node.h"
#include "puzzle/level/cell.h"

namespace puzzle {

class CubeInstanceManager : public engine::Component {
 public:
  // A second cube for a cell is logged and refused.
  void AddCube(engine::Node& cube);
  void RemoveCube(const engine::Node& cube);
  void ClearAllCubes();

  // Null for an empty cell, a cell off the board and a cube that has crumbled.
  engine::Node* FindCube(Cell cell) const;
  int GetCubeCount() const { return static_cast<int>(cubes_.size()); }

  // The board is gone, and with it every cube that anyone remembers.
  base::Signal<> Cleared;

 private:
  std::map<Cell, engine::Handle<engine::Node>> cubes_;
};

}  // namespace puzzle
