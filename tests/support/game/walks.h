// The ways from screen to screen, by a player's means alone.
#pragma once

#include "support/game/game_driver.h"

namespace support {

// Does not wait: false when `target` cannot be tapped right now.
bool TryTap(GameDriver& game, std::string_view target);

// From the world map, past the cinematic and the story.
void WalkToLevelMap(GameDriver& game, int world);
// From the level map into the furthest open level in sight, past its tutorial.
void WalkIntoLevel(GameDriver& game);
// Waits until Play can be pressed, and closes a tutorial that stands in the way.
void AwaitBoard(GameDriver& game);
// From the world map: wins the next level of `world`, and comes back.
void WinNextLevel(GameDriver& game, int world = 0);
// From the world map into the editor, and on to the save panel of a level that works. Each
// `variant` below 128 is another board, since the server publishes a board only once.
void MakeLevel(GameDriver& game, int variant = 0);
// From anywhere, with the back key and the buttons that confirm it. Throws when that does not lead
// to a world map that can be used.
void WalkHome(GameDriver& game);

}  // namespace support
