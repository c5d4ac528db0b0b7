/*
 * Plays a fixed script that picks each tool and then uses it. The path is painted first, so that
 * there are cubes for the other pieces to go on.
 */
#include "puzzle/editor/editor_film.h"

namespace puzzle {
namespace {

// The values follow the order of the tool buttons in the frame.
enum ToolButton { kCube, kStart, kHome, kArrow };

constexpr auto kStrokeTime = 0.28s;

}  // namespace

void EditorFilm::ResetBoard() {
  ClearCubes();
  // Painting hides the placeholders along the path, so a replay has to show them again.
  for (const auto& placeholder : placeholders->Children()) placeholder->SetActive(true);
  Say("Build a level of your own");
}

engine::Routine EditorFilm::Prepare() {
  co_await PickTool(kCube, "Pick the cube");
  co_await PaintPath();
  co_await PickTool(kStart, "Pick the start");
  co_await PutOn(level.start, {CubeKind::Start, level.start_direction}, "Tap where Pimo starts");
  co_await PickTool(kHome, "Pick the home");
  co_await PutOn(level.home, {CubeKind::Home}, "Tap where Pimo must get to");
  co_await PickTool(kArrow, "Add the powers that solve it");
  co_await PutOn(bend, {CubeKind::Arrow, turn}, "Players will have to find their places");
}

engine::Routine EditorFilm::PaintPath() {
  co_await Tap(PlaceholderAt(path.front()), "Draw a path on the grid");
  // The hand reaches a cell 0.28 s before its cube appears; five cells take about 1.4 s.
  for (const Cell cell : path) {
    PointAt(PlaceholderAt(cell));
    co_await engine::Wait(kStrokeTime);
    PlaceholderAt(cell).SetActive(false);
    AddCube(TakeCube(cell, Ground::Normal, level.world, node()));
  }
}

engine::Node& EditorFilm::PlaceholderAt(Cell cell) const {
  return placeholders->Child(PlaceholderName(cell));
}

}  // namespace puzzle
