#pragma once

namespace bench {

// Starts the real program, in a window if there is a display, and prints how long its first frame
// takes and how much memory it needs to reach the world map.
void MeasureStart();

// Signs in with 5, 500 and 5,000 friends, and prints how long the world map takes and how much
// memory it needs.
void MeasureFriends();

}  // namespace bench
