/*
 * Drives the level editor by pointer, from opening it to winning the test run. Each action first
 * brings its tool's button into view, then taps or drags it to a cell, with the cell's screen
 * point and the direction chooser shared with the board helpers. The two Build functions chain
 * these into complete levels, laying the path before the pieces that stand on it.
 */
#include "support/game/editor.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "puzzle/editor/button_level_making.h"
#include "shell/launch/scene_switcher.h"
#include "support/game/screen.h"

namespace support {
namespace {

using puzzle::Cell;
using puzzle::Direction;
using puzzle::Tool;

constexpr float kWholeBar = 20;  // In notches of the wheel.
// The first move of a drag, along y alone, which takes the tool out of the bar before it heads for
// the cell.
constexpr engine::Vec2 kPull{0, 20};

}  // namespace

void OpenEditor(GameDriver& game) {
  game.Tap("Create");
  game.RunUntil([] { return shell::IsEditorInFront() && !engine::Scenes().IsFading(); });
}

engine::Node& ToolButton(GameDriver& game, Tool tool) {
  engine::Node& button =
      *engine::MainCameraNode()->Get<puzzle::ButtonLevelMaking>().powerButtons.at(tool);
  const ui::Area bar = ui::ScreenArea(*engine::FindByName("Tools"));
  const engine::Vec2 middle = ui::ScreenArea(button).Center();
  if (!bar.Contains(middle)) {
    // Goes all the way to one end: a button left of the bar's middle scrolls by 20 notches, one to
    // the right by -20. The second after it lets the bar come to rest before the button's place is
    // used.
    game.Scroll(bar.Center(), middle.x < bar.Center().x ? kWholeBar : -kWholeBar);
    game.RunFor(1s);
  }
  return button;
}

void PickTool(GameDriver& game, Tool tool) {
  const engine::Node& button = ToolButton(game, tool);
  if (!button.Get<ui::Button>().Selected()) game.Tap(button);
}

void Use(GameDriver& game, Tool tool, Cell cell, std::optional<Direction> direction) {
  PickTool(game, tool);
  game.TapAt(PixelOf(cell));
  if (direction) Choose(game, *direction);
}

void Paint(GameDriver& game, const std::vector<Cell>& cells) {
  PickTool(game, Tool::Build);
  // There must be at least one cell. The stroke stays pressed across all of them, and the first
  // move stays on the cell where it began.
  game.Press(PixelOf(cells.front()));
  for (const Cell cell : cells) game.MoveTo(PixelOf(cell));
  game.Release();
}

// Leaves the pointer pressed, so the caller has to release it, as Drop does.
void DragOver(GameDriver& game, Tool tool, Cell cell) {
  const engine::Vec2 from = TapPoint(ToolButton(game, tool)).value();
  game.Press(from);
  game.MoveTo(from + kPull);
  game.MoveTo(FingerFor(cell));
  game.RunFor(0.2s);
}

void Drop(GameDriver& game, Tool tool, Cell cell) {
  DragOver(game, tool, cell);
  game.Release();
  game.RunFor(0.2s);
}

void BuildFirstLevel(GameDriver& game) {
  // An L of five cells, from {3, 5} to the corner {3, 3} and on to {5, 3}. The arrow goes on the
  // corner, where the path turns.
  Paint(game, {{3, 5}, {3, 4}, {3, 3}, {4, 3}, {5, 3}});
  Use(game, Tool::Start, {3, 5}, Direction::Right);
  Use(game, Tool::Home, {5, 3});
  Use(game, Tool::Arrow, {3, 3}, Direction::Up);
}

void BuildLevelOfEverything(GameDriver& game) {
  // The stroke leaves out {1, 5} and {1, 4}, which the dry and breaking tools build themselves.
  Paint(game,
        {{1, 6}, {1, 3}, {1, 2}, {1, 1}, {2, 1}, {4, 1}, {4, 2}, {4, 4}, {2, 5}, {3, 5}, {6, 5}});
  Use(game, Tool::BuildDry, {1, 5});
  Use(game, Tool::BuildBreak, {1, 4});
  // Drop takes no direction, so pieces that need one are followed by Choose.
  Drop(game, Tool::Start, {1, 6});
  Choose(game, Direction::Right);
  Drop(game, Tool::Shield, {1, 3});
  Use(game, Tool::Mine, {1, 2});
  Use(game, Tool::Arrow, {1, 1}, Direction::Up);
  Drop(game, Tool::Jumper, {2, 1});
  Use(game, Tool::Slider, {4, 1}, Direction::Left);
  Drop(game, Tool::JumperD, {4, 2});
  Choose(game, Direction::Left);
  // The portal's two ends, one dragged and one tapped.
  Drop(game, Tool::Portal, {4, 4});
  Use(game, Tool::Portal, {2, 5});
  Use(game, Tool::Jumper2, {3, 5});
  Drop(game, Tool::Home, {6, 5});
}

void WinTestRun(GameDriver& game) {
  game.Tap("Play");
  game.RunUntilShown("You've Created a puzzle for World ");
}

}  // namespace support
