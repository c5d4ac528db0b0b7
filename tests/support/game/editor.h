// Building a level through the driver: by the pointer, as a player would.
#pragma once

#include "puzzle/editor/tools.h"
#include "support/game/board.h"

namespace support {

// From the world map, and until the fade is over.
void OpenEditor(GameDriver& game);

// Scrolls the bar to the tool's button if need be.
engine::Node& ToolButton(GameDriver& game, puzzle::Tool tool);
// Takes the tool in hand, unless it is there already.
void PickTool(GameDriver& game, puzzle::Tool tool);

// One tap with the tool, and one on the chooser if a direction is given.
void Use(GameDriver& game, puzzle::Tool tool, puzzle::Cell cell,
         std::optional<puzzle::Direction> direction = {});
// One stroke over the cells.
void Paint(GameDriver& game, const std::vector<puzzle::Cell>& cells);
// Pulls the tool out of the bar, straight to `cell`, and holds it there.
void DragOver(GameDriver& game, puzzle::Tool tool, puzzle::Cell cell);
// The same, and lets go.
void Drop(GameDriver& game, puzzle::Tool tool, puzzle::Cell cell);

// The first level of the level set, with its arrow.
void BuildFirstLevel(GameDriver& game);
// A level that uses every tool, built by taps and drags. They must all be unlocked.
void BuildLevelOfEverything(GameDriver& game);
// Presses Play and waits for the save panel.
void WinTestRun(GameDriver& game);

}  // namespace support
