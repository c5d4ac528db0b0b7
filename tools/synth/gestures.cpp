/*
 * Builds short gestures by bending the pitch of tones and noise, or by layering several struck
 * notes into one wave. InRoom then gives a finished mix its echoes and its end.
 */
#include "synth/gestures.h"

#include <cmath>

#include "base/text.h"

namespace synth {

Wave Pop(double from, double to, double seconds) {
  return Plucked(Tone(seconds, Glide(from, to, seconds * 0.45), {1, 0.12}));
}

// The two fades add up to the whole length, so the sound swells for 35% of it and dies away for
// the rest, with no steady middle.
Wave Whoosh(double from, double to, double seconds) {
  return Faded(Noise(seconds, Glide(from, to, seconds), 2), seconds * 0.35, seconds * 0.65);
}

Wave Thud(double pitch, double seconds) {
  return Plucked(Tone(seconds, Glide(pitch * 1.8, pitch, seconds * 0.3), {1, 0.35, 0.12}), 0.003);
}

Wave Run(Instrument instrument, std::string_view notes, double step) {
  Wave run;
  double start = 0;
  for (const std::string& note : base::Split(notes, ' ')) {
    run = Layered(std::move(run), instrument(Pitch(note), step), 1, start);
    start += step;
  }
  return run;
}

Wave Rubble(double seconds, double pitch) {
  constexpr int kStones = 14;
  Wave rubble;
  for (int stone = 0; stone < kStones; ++stone) {
    const double part = static_cast<double>(stone) / kStones;
    // A repeatable wobble. At most 0.02 of it reaches the start time, less than the 1/14 between
    // stones, so the stones stay in order and std::pow never gets a negative base.
    const double whim = std::sin(stone * 7.3);
    rubble = Layered(std::move(rubble), WoodBlock(pitch * (1 - part / 2) * (1 + whim / 3)),
                     1 - 0.85 * part, seconds * std::pow(part + whim / 50, 1.4));
  }
  return rubble;
}

// The echoes lengthen the mix before EndBy cuts it, so the order matters.
Mix InRoom(Mix mix, double seconds) { return mix.Reverberate(0.7, 0.18).EndBy(seconds); }

}  // namespace synth
