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
// From anywhere, with the back key and the buttons that confirm it. Throws when that does not lead
// to a world map that can be used.
void WalkHome(GameDriver& game);

}  // namespace support
