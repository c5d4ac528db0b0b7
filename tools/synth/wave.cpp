/*
 * Makes waves from nothing and shapes them, sample by sample. The makers size a wave from seconds
 * and fill it; most shapers take a wave by value and hand it back, so that calls nest and a moved
 * wave is not copied. Pitch and cutoff curves are read at every 16th sample, counted from the
 * wave's own start, while envelopes are worked out for each sample. Nothing is kept between calls,
 * so the same arguments give the same sound.
 */
#include "synth/wave.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace synth {
namespace {

// Nothing above this is made: it would be shrill, or fold back as noise.
constexpr double kHighestPitch = 12'000;
// Curves are read once for this many samples.
constexpr std::size_t kControlStep = 16;
// A decay is over after this many of its time constants.
constexpr double kDecaysToSilence = 5.5;

double TimeOf(std::size_t sample) { return static_cast<double>(sample) / kRate; }

// Level at both ends, so a fade has no corner. Only the top is clamped: `t` must not be negative.
double SmoothStep(double t) { return t >= 1 ? 1 : t * t * (3 - 2 * t); }

// A state-variable filter, which stays stable while it is swept.
class Filter {
 public:
  explicit Filter(double focus) : damping_(1 / focus) {}

  // The limit also keeps the tangent well short of half the sample rate, where it would run off to
  // infinity. Until this is called `g_` is 0 and both outputs stay silent.
  void Tune(double pitch) { g_ = std::tan(kTau / 2 * std::min(pitch, kHighestPitch) / kRate); }

  void Feed(double input) {
    // Band and low depend on each other within the same sample; this is that pair of equations
    // solved for band, so the feedback has no delay. Low needs the new band, and the states need
    // both.
    band = (band_state_ + g_ * (input - low_state_)) / (1 + g_ * (g_ + damping_));
    low = low_state_ + g_ * band;
    band_state_ = 2 * band - band_state_;
    low_state_ = 2 * low - low_state_;
  }

  double band = 0;
  double low = 0;

 private:
  double damping_;
  double g_ = 0;
  double band_state_ = 0;
  double low_state_ = 0;
};

// `output` picks which of the filter's results is kept. Sample 0 always tunes the filter before it
// is fed.
Wave Filtered(Wave wave, const Curve& pitch, double focus, double Filter::*output) {
  Filter filter(focus);
  for (std::size_t i = 0; i < wave.size(); ++i) {
    if (i % kControlStep == 0) filter.Tune(pitch(TimeOf(i)));
    filter.Feed(wave[i]);
    wave[i] = filter.*output;
  }
  return wave;
}

template <class Envelope>
Wave Shaped(Wave wave, Envelope envelope) {
  for (std::size_t i = 0; i < wave.size(); ++i) wave[i] *= envelope(TimeOf(i));
  return wave;
}

}  // namespace

// Rounds to the nearest sample: 0.08 s is 3528. The result is unsigned, so `seconds` must not be
// negative.
std::size_t Samples(double seconds) { return std::lround(seconds * kRate); }

double Hertz(double key) { return 440 * std::exp2((key - 69) / 12); }

int KeyOf(std::string_view name) {
  // A letter's place is its semitones above C, with the blanks standing for the black keys: F is
  // 5, B is 11.
  constexpr std::string_view kOctave = "C D EF G A B";
  const std::size_t letter = name.empty() ? kOctave.npos : kOctave.find(name[0]);
  if (letter == kOctave.npos) throw std::invalid_argument("no such note: " + std::string(name));
  int key = static_cast<int>(letter);
  for (const char mark : name.substr(1)) {
    if (mark == '#' || mark == 'b') {
      key += mark == '#' ? 1 : -1;
    } else if (mark >= '0' && mark <= '8') {
      // "F#5" is 5 + 1 + 12 * 6 = 78, and "Bb3" is 11 - 1 + 12 * 4 = 58.
      key += 12 * (mark - '0' + 1);
    } else {
      throw std::invalid_argument("no such note: " + std::string(name));
    }
  }
  return key;
}

Curve Steady(double value) {
  return [value](double) { return value; };
}

Curve Glide(double from, double to, double seconds) {
  // Equal times multiply by equal ratios: 200 to 800 is at 400 halfway. Neither end may be 0.
  return [=](double time) { return from * std::pow(to / from, std::min(time / seconds, 1.)); };
}

Curve Vibrato(Curve curve, double rate, double depth) {
  return [=](double time) {
    // The depth is full after two wavers, 2 / `rate` seconds.
    return curve(time) * (1 + depth * SmoothStep(time * rate / 2) * std::sin(kTau * rate * time));
  };
}

Wave Tone(double seconds, const Curve& pitch, const Timbre& timbre) {
  Wave wave(Samples(seconds));
  std::complex<double> phase = 1;
  std::complex<double> turn;
  std::size_t harmonics = 0;
  // The phase is turned on, never recomputed from the time, so a change of pitch bends the tone
  // without a jump.
  for (std::size_t i = 0; i < wave.size(); ++i, phase *= turn) {
    if (i % kControlStep == 0) {
      const double now = pitch(TimeOf(i));
      turn = std::polar(1., kTau * now / kRate);
      // At 3000 Hz only four harmonics fit below the limit. The pitch must be above 0.
      harmonics = std::min<std::size_t>(timbre.size(), kHighestPitch / now);
    }
    // Each harmonic's sine follows from the two below it.
    double sine = phase.imag();
    double below = 0;
    for (std::size_t h = 0; h < harmonics; ++h) {
      wave[i] += timbre[h] * sine;
      // sin((n+1)x) = 2 cos(x) sin(nx) - sin((n-1)x), starting from sin(0) = 0; this spares a sine
      // for each harmonic.
      below = std::exchange(sine, 2 * phase.real() * sine - below);
    }
  }
  return wave;
}

Wave Noise(double seconds, const Curve& center, double focus, unsigned seed) {
  Wave wave(Samples(seconds));
  std::uint32_t state = seed * 2'654'435'761u;
  for (float& sample : wave) {
    state = state * 1'664'525u + 1'013'904'223u;
    sample = static_cast<std::int32_t>(state) / 2'147'483'648.f;
  }
  // A band lets a lot of the highs through, and those sound harsh.
  wave = LowPassed(Filtered(std::move(wave), center, focus, &Filter::band),
                   [&center](double time) { return 2.5 * center(time); });
  // However narrow or low, it is as strong as a plain tone.
  double power = 0;
  for (const float sample : wave) power += sample * sample;
  // A full sine has a mean square of 0.5, and this gain gives the hiss the same. Layering over an
  // empty wave is just a scaled copy.
  return Layered({}, wave, std::sqrt(0.5 * wave.size() / power));
}

Wave Struck(double pitch, const std::vector<Mode>& modes, double attack) {
  // The longest mode sets the length, so `modes` must not be empty. After 5.5 time constants about
  // 0.4% is left.
  Wave wave(Samples(std::ranges::max(modes, {}, &Mode::decay).decay * kDecaysToSilence));
  for (const Mode& mode : modes) {
    if (pitch * mode.ratio > kHighestPitch) continue;
    const auto turn =
        std::polar(std::exp(-1 / (mode.decay * kRate)), kTau * pitch * mode.ratio / kRate);
    // Starts on the real axis, so the imaginary part that is heard begins at 0, without a click.
    std::complex<double> ring = mode.strength;
    const std::size_t end = std::min(wave.size(), Samples(2 * mode.decay * kDecaysToSilence));
    for (std::size_t i = 0; i < end; ++i, ring *= turn) wave[i] += ring.imag();
  }
  const double release = TimeOf(wave.size()) / 5;
  return Faded(std::move(wave), attack, release);
}

Wave Faded(Wave wave, double attack, double release) {
  // Read before the wave is moved from, as its size cannot be relied on afterwards.
  const double end = TimeOf(wave.size());
  return Shaped(std::move(wave), [=](double time) {
    return SmoothStep(time / attack) * SmoothStep((end - time) / release);
  });
}

Wave Plucked(Wave wave, double attack) {
  const double end = TimeOf(wave.size());
  return Shaped(std::move(wave), [=](double time) {
    const double left = 1 - time / end;
    return SmoothStep(time / attack) * left * left * left;
  });
}

Wave Trembling(Wave wave, double rate, double depth) {
  return Shaped(std::move(wave),
                [=](double time) { return 1 - depth * (1 - std::cos(kTau * rate * time)) / 2; });
}

Wave LowPassed(Wave wave, const Curve& cutoff) {
  constexpr double kFlat = 0.75;
  return Filtered(std::move(wave), cutoff, kFlat, &Filter::low);
}

Wave Layered(Wave under, const Wave& over, double gain, double start) {
  const std::size_t first = Samples(start);
  // Grows with silence where needed, but never shortens `under`.
  under.resize(std::max(under.size(), first + over.size()));
  for (std::size_t i = 0; i < over.size(); ++i) under[first + i] += gain * over[i];
  return under;
}

}  // namespace synth
