// The real game, played by the test driver and drawn at 1280 by 720 with no display.
#pragma once

namespace bench {

// Prints what a frame costs on the busiest screens, beside the least that this machine needs to
// paint a screen three times.
void MeasureFrames();
// Prints the slowest frame of each step of a first walk through the game.
void MeasureHitches();
// Prints the slowest frame of opening and scrolling Alerts from friends with names of a megabyte
// and of 200,000 words.
void MeasureHugeAlerts();
// Prints the memory in use as every level is played and won.
void MeasureMemory();

}  // namespace bench
