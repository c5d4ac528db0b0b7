// Two channels that waves are laid onto, and the finishing of them into a file.
#pragma once

#include <array>
#include <string>

#include "synth/wave.h"

namespace synth {

class Mix {
 public:
  // No sample of a finished mix is larger, which leaves room for several sounds at once.
  static constexpr float kCeiling = 0.5f;

  // As long as what is added to it.
  Mix() = default;
  Mix(const Wave& wave) { Add(wave); }
  // Whatever runs past the end of a loop comes in at its start, so it has no seam.
  static Mix Loop(double seconds);

  // `pan` runs from -1 on the left to 1 on the right.
  Mix& Add(const Wave& wave, double start = 0, double gain = 1, double pan = 0);
  // Puts it in a room whose echoes last for `seconds`.
  Mix& Reverberate(double seconds, double wetness);
  // Fades out what is longer than that.
  Mix& EndBy(double seconds);

  // In decibels below full scale: of a loop the average, of anything else its loudest moment.
  double Loudness() const;
  // As near to that loudness as the ceiling allows.
  Mix& Level(double loudness);

  bool Loops() const { return loops_; }
  const std::array<Wave, 2>& Channels() const { return channels_; }
  std::string ToWav() const;

 private:
  std::array<Wave, 2> channels_;
  bool loops_ = false;
};

}  // namespace synth
