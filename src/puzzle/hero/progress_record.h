#pragma once

namespace puzzle {

// Records the win of a level of the level set: for the signed-in player, in the database and on the
// server. Winning a world's last level unlocks the next world. Without a player it does nothing.
void SavePlayCount(int world, int level);

}  // namespace puzzle
