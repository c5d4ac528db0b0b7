// The little that the monkey knows about the game, since chance alone would never finish a level.
// Each of these gives up when something gets in its way.
#pragma once

#include "support/game/game_driver.h"

namespace monkey {

// Places the answer of the level on the board, and runs it as far as the win overlay.
bool TryToWin(support::GameDriver& game);
// Builds a level in the editor, and runs it as far as the save panel.
bool TryToBuild(support::GameDriver& game);
// From the world map into a level of that world.
void TryToEnterLevel(support::GameDriver& game, int world);

}  // namespace monkey
