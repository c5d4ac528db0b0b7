// A cube of the board, as play, the editor and the thumbnails all know it. Its name says where it
// stands ("Cube35g"), its tags say what it is, and its top shows the same to the player.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "puzzle/level/level.h"

namespace art {
enum class CubeStyle;
enum class Mark;
}  // namespace art

namespace puzzle {

enum class CubeKind {
  Normal,  // The only kind that takes a power.
  NormalDry,
  NormalBreak,
  Mine,
  Shield,
  Start,
  Home,
  Arrow,
  Portal,
  Slider,
  Jump,
  Jump2,
  JumpD,
};

// What a cube is at the moment.
struct Face {
  CubeKind kind = CubeKind::Normal;
  Direction direction = Direction::Up;  // Of a start or a directed power.
  int pair = 0;                         // Of a portal.

  bool operator==(const Face&) const = default;
};

CubeKind KindOf(Ground ground);
CubeKind KindOf(Powers power);
// Nothing for a kind that is not a placed power.
std::optional<Powers> PowerOf(CubeKind kind);
// Nothing for a kind that a question's cells do not hold.
std::optional<Ground> GroundOf(CubeKind kind);
// Whether the player gives it a direction when placing it.
bool NeedsDirection(CubeKind kind);
art::CubeStyle StyleOf(Ground ground);

// Nothing for a node that is no cube. A start's direction is only shown, and does not read back.
std::optional<Face> FaceOf(const engine::Node& node);
bool IsKind(const engine::Node& node, CubeKind kind);
// Changes the cube's tags and the picture on its top.
void SetFace(engine::Node& cube, Face face);
// The picture that stands for a kind, on a cube and in the bars; nothing for a bare cube.
std::optional<art::Mark> MarkOf(CubeKind kind);
// Both ends of a portal pair; fewer while it is unfinished.
std::vector<engine::Node*> PortalsOf(int pair);

std::string CubeName(Cell cell);
// Of a node whose name begins as a cube's does; throws for any other.
Cell CellOf(const engine::Node& cube);
inline engine::Vec3 PositionOf(Cell cell) { return engine::Vec3(cell.row, 0, cell.column); }
// One cell in `direction`, in the scene.
inline engine::Vec3 AxisOf(Direction direction) { return PositionOf(Cell{}.Toward(direction)); }

// A cube from the shared pool in the look of `world`: named, placed and tagged for its cell.
engine::Node& TakeCube(Cell cell, Ground ground, int world, engine::Node& parent);
// All the cubes of `level`, row by row, with its start and home marked.
std::vector<engine::Handle<engine::Node>> LayOutCubes(const Level& level, engine::Node& parent);
// Wipes a cube and returns it to the pool.
void GiveBackCube(engine::Node& cube);

// An empty place of the editor's grid, named like its cube but for the last letter.
engine::Node& AddPlaceholder(Cell cell, engine::Node& parent);
std::string PlaceholderName(Cell cell);
bool IsPlaceholder(const engine::Node& node);

// The jolt of a cube that gets or loses something.
void ShakeCube(engine::Node& cube);

}  // namespace puzzle
