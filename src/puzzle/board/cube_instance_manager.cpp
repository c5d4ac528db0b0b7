/*
 * Maps each cell to a handle of its cube, with the cell always read from the cube's name.
 */
#include "puzzle/board/cube_instance_manager.h"

#include "base/log.h"
#include "puzzle/board/cube.h"

namespace puzzle {

void CubeInstanceManager::AddCube(engine::Node& cube) {
  const Cell cell = CellOf(cube);
  // An entry whose cube is gone counts as free, since FindCube gives null for it, and is
  // overwritten below.
  if (FindCube(cell)) return base::LogError("The board has a \"{}\" already", cube.name);
  cubes_[cell] = cube;
}

void CubeInstanceManager::RemoveCube(const engine::Node& cube) { cubes_.erase(CellOf(cube)); }

void CubeInstanceManager::ClearAllCubes() {
  cubes_.clear();
  Cleared.Raise();
}

engine::Node* CubeInstanceManager::FindCube(Cell cell) const {
  const auto found = cubes_.find(cell);
  return found == cubes_.end() ? nullptr : found->second.get();
}

}  // namespace puzzle
