// The raw stuff of every sound: one channel of samples, and the few ways of making and shaping it.
// Times are seconds and pitches are hertz.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace synth {

inline constexpr int kRate = 44'100;
inline constexpr double kTau = 6.283185307179586;

using Wave = std::vector<float>;
// A value that changes with the time since a sound began.
using Curve = std::function<double(double time)>;
// The strengths of a tone's harmonics, from the fundamental up.
using Timbre = std::vector<double>;

std::size_t Samples(double seconds);

// Keys are numbered in semitones, with 60 for middle C.
double Hertz(double key);
// "C4", "F#5" or "Bb3"; a name without an octave is in octave -1. Throws for anything else.
int KeyOf(std::string_view name);
inline double Pitch(std::string_view name) { return Hertz(KeyOf(name)); }

Curve Steady(double value);
// From one value to the other in even musical steps, and then staying there.
Curve Glide(double from, double to, double seconds);
// `depth` is a part of the value. It sets in gradually.
Curve Vibrato(Curve curve, double rate, double depth);

Wave Tone(double seconds, const Curve& pitch, const Timbre& timbre = {1});
// Hiss around `center`; a higher `focus` makes it narrower. The same seed gives the same hiss.
Wave Noise(double seconds, const Curve& center, double focus = 1, unsigned seed = 1);

// One of the ways in which a struck thing rings.
struct Mode {
  double ratio;  // To the fundamental.
  double strength;
  double decay;  // The time in which it falls to 1/e.
};

Wave Struck(double pitch, const std::vector<Mode>& modes, double attack = 0.002);

// Rises over `attack` and sinks to nothing over its last `release`.
Wave Faded(Wave wave, double attack, double release);
// Rises over `attack` and dies away over the rest of its length.
Wave Plucked(Wave wave, double attack = 0.004);
// Swells and ebbs `rate` times a second, by `depth` of its strength.
Wave Trembling(Wave wave, double rate, double depth);
Wave LowPassed(Wave wave, const Curve& cutoff);
// `under`, with `over` added to it at that strength.
Wave Layered(Wave under, const Wave& over, double gain = 1, double start = 0);

}  // namespace synth
