// The band. Each instrument makes one note of a pitch, held for a length.
#pragma once

#include "synth/wave.h"

namespace synth {

using Instrument = Wave (*)(double pitch, double length);

// These ring for as long as they like.
Wave Marimba(double pitch, double length = 0);
Wave Kalimba(double pitch, double length = 0);
Wave MusicBox(double pitch, double length = 0);
Wave IceBell(double pitch, double length = 0);
Wave Harp(double pitch, double length = 0);

Wave Ukulele(double pitch, double length);
Wave ElectricPiano(double pitch, double length);
Wave Ocarina(double pitch, double length);
Wave Pad(double pitch, double length);
Wave RoundBass(double pitch, double length);
Wave Blip(double pitch, double length);
Wave RobotLead(double pitch, double length);
Wave RobotBass(double pitch, double length);

// Things without a note.
Wave Kick();
Wave Brush();
Wave Shaker();
Wave WoodBlock(double pitch);
Wave SleighBells();
Wave Chirp(double pitch);
Wave Gust(double seconds, double pitch, unsigned seed);

// A soft square wave.
extern const Timbre kHollow;

}  // namespace synth
