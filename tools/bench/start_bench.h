#pragma once

namespace bench {

// Starts the real program, in a window if there is a display, and prints how long its first frame
// takes and how much memory it needs to reach the world map.
void MeasureStart();

}  // namespace bench
