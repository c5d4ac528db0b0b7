/*
 * Lays waves onto a left and a right channel, adds echoes, trims, sets the loudness and writes the
 * result as WAV bytes. A plain mix grows as waves are added, while a loop has a fixed length and
 * wraps them round, and that one flag also decides how echoes and loudness are worked out. Level
 * belongs last before ToWav, since adding, echoing and trimming all change the loudness and the
 * peak that it measures.
 */
#include "synth/mix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace synth {
namespace {

// The ear judges a short sound by about this much of it.
constexpr double kMoment = 0.1;

// Eight delays that feed each other, each a little duller at every pass.
class Room {
 public:
  explicit Room(double seconds) {
    constexpr std::array<std::size_t, kLines> kLengths{1123, 1381, 1607, 1879,
                                                       2203, 2557, 2903, 3329};
    for (std::size_t i = 0; i < kLines; ++i) {
      lines_[i].samples.resize(kLengths[i]);
      // In `seconds` a sample goes round a line seconds * kRate / length times, so this factor
      // brings it down to 0.001, or -60 dB, by then, whatever the length of the line.
      lines_[i].feedback = std::pow(0.001, kLengths[i] / (seconds * kRate));
    }
  }

  // The echoes, left and right, for one more sample.
  std::array<float, 2> Step(float input) {
    constexpr float kBrightness = 0.55f;
    // Keeps a dying echo out of the tiny numbers that processors are slow with.
    constexpr float kFloor = 1e-12f;
    std::array<float, 2> echo{};
    for (std::size_t i = 0; i < kLines; ++i) {
      Line& line = lines_[i];
      // Moves 55% of the way to the delayed sample, which smooths it. The result is what gets fed
      // back, so each pass loses more of its treble.
      line.heard += kBrightness * (line.samples[line.at] - line.heard);
      echo[i % 2] += line.heard;
    }
    // Taking off a quarter of the sum mixes the lines without adding energy. If one line holds 1
    // and the rest 0, it keeps 0.75 and the other seven get -0.25, and the squares still add up to
    // 1. The sum needs every line's new value, hence the two passes.
    const float shared = (echo[0] + echo[1]) * 2 / kLines;
    for (std::size_t i = 0; i < kLines; ++i) {
      Line& line = lines_[i];
      const float fed = (i / 2 % 2 == 0 ? input : -input) + kFloor;
      // Overwrites the oldest sample, which the first pass has just read, so the delay is exactly
      // the length of the line.
      line.samples[line.at] = fed + line.feedback * (line.heard - shared);
      if (++line.at == line.samples.size()) line.at = 0;
    }
    return {echo[0] / 4, echo[1] / 4};
  }

 private:
  static constexpr std::size_t kLines = 8;

  struct Line {
    Wave samples;
    std::size_t at = 0;
    float feedback = 0;
    float heard = 0;
  };

  std::array<Line, kLines> lines_;
};

void AppendNumber(std::string& bytes, std::uint32_t number, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
}

}  // namespace

Mix Mix::Loop(double seconds) {
  Mix loop;
  loop.channels_.fill(Wave(Samples(seconds)));
  loop.loops_ = true;
  return loop;
}

Mix& Mix::Add(const Wave& wave, double start, double gain, double pan) {
  // The angle runs from 0 to a quarter turn, so the squares of the two gains add up to 1 and a
  // sound keeps its power wherever it sits. In the middle both are 0.71.
  const double angle = (pan + 1) * kTau / 8;
  const std::array gains{gain * std::cos(angle), gain * std::sin(angle)};
  for (const int side : {0, 1}) {
    Wave& channel = channels_[side];
    if (!loops_) channel.resize(std::max(channel.size(), Samples(start) + wave.size()));
    std::size_t at = Samples(start) % channel.size();
    for (const float sample : wave) {
      channel[at] += gains[side] * sample;
      if (++at == channel.size()) at = 0;
    }
  }
  return *this;
}

Mix& Mix::Reverberate(double seconds, double wetness) {
  auto& [left, right] = channels_;
  Room room(seconds);
  if (loops_) {
    // The loop's start must hear the echoes of its end.
    for (std::size_t i = left.size() - Samples(2 * seconds); i < left.size(); ++i) {
      room.Step(left[i] + right[i]);
    }
  } else {
    for (Wave& channel : channels_) channel.resize(channel.size() + Samples(seconds / 2));
  }
  for (std::size_t i = 0; i < left.size(); ++i) {
    const auto echo = room.Step(left[i] + right[i]);
    left[i] += wetness * echo[0];
    right[i] += wetness * echo[1];
  }
  // The tail added above may still be sounding at its end, so EndBy fades it. A fade would put a
  // dip in the seam of a loop.
  return loops_ ? *this : EndBy(static_cast<double>(left.size()) / kRate);
}

Mix& Mix::EndBy(double seconds) {
  constexpr double kSoftestStart = 0.0005;
  for (Wave& channel : channels_) {
    // Only ever shortens. The fades are applied even when nothing is cut, and the one at the end
    // is a quarter of `seconds` but at most 0.3 s.
    channel.resize(std::min(channel.size(), Samples(seconds)));
    channel = Faded(std::move(channel), kSoftestStart, std::min(seconds / 4, 0.3));
  }
  return *this;
}

double Mix::Loudness() const {
  const auto& [left, right] = channels_;
  const auto power_at = [&](std::size_t i) {
    return (left[i] * left[i] + right[i] * right[i]) / 2;
  };
  const std::size_t window = loops_ ? left.size() : Samples(kMoment);
  double sum = 0;
  double most = 0;
  for (std::size_t i = 0; i < left.size(); ++i) {
    // A running sum over the last `window` samples: the new one comes in and the one that falls
    // out is taken off. For a loop nothing ever falls out, so the largest sum is the total. A
    // sound shorter than the window is still divided by all of it and so counts as softer.
    sum += power_at(i) - (i < window ? 0 : power_at(i - window));
    most = std::max(most, sum);
  }
  return 10 * std::log10(most / window);
}

Mix& Mix::Level(double loudness) {
  float peak = 0;
  for (const Wave& channel : channels_) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  // The smaller gain wins. From -30 to -20 dB takes a gain of 3.16, but with a peak of 0.2 the
  // ceiling allows 2.5, and the sound ends up near -22 dB.
  const double gain = std::min<double>(std::pow(10, (loudness - Loudness()) / 20), kCeiling / peak);
  for (Wave& channel : channels_) channel = Layered({}, channel, gain);
  return *this;
}

std::string Mix::ToWav() const {
  constexpr int kBytesAFrame = 4;
  const std::size_t size = channels_[0].size() * kBytesAFrame;
  std::string bytes = "RIFF";
  // The bytes that follow this field: 4 for "WAVE", 24 for the format chunk, 8 for the head of the
  // data, then the samples.
  AppendNumber(bytes, 36 + size, 4);
  bytes += "WAVEfmt ";
  AppendNumber(bytes, 16, 4);  // The size of the next six fields.
  AppendNumber(bytes, 1, 2);   // Plain samples.
  AppendNumber(bytes, channels_.size(), 2);
  AppendNumber(bytes, kRate, 4);
  AppendNumber(bytes, kRate * kBytesAFrame, 4);
  AppendNumber(bytes, kBytesAFrame, 2);
  AppendNumber(bytes, 16, 2);  // Bits a sample.
  bytes += "data";
  AppendNumber(bytes, size, 4);
  for (std::size_t i = 0; i < channels_[0].size(); ++i) {
    // A negative sample turns into a large unsigned number whose two low bytes are the 16-bit
    // value that WAV expects: -1 becomes FF FF.
    for (const Wave& channel : channels_) AppendNumber(bytes, std::lround(channel[i] * 32'767), 2);
  }
  return bytes;
}

}  // namespace synth
