/*
 * Makes each sound from a few building blocks: struck modes that die away by themselves, steady or
 * gliding tones, and filtered noise, which are then layered, filtered and faded. The pitched
 * instruments share one signature, so that a run or a song can take them as plain function
 * pointers. The struck ones either ignore the length and ring on, or pass through Damped, while
 * the sung and electronic ones make their tone to fit the length.
 */
#include "synth/instruments.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

const Timbre kReedy = {1, 0.5, 0.33, 0.24, 0.18, 0.13, 0.09, 0.06};

// High notes die sooner than low ones.
double Ring(double pitch, double at_middle_c) { return at_middle_c * std::sqrt(262 / pitch); }

// Stops a ringing note soon after it is let go.
Wave Damped(Wave wave, double length, double release) {
  // Taking the smaller size means that a note which has already died away is not padded with
  // silence. The release comes after `length`, so the note keeps its full time before the fade.
  wave.resize(std::min(wave.size(), Samples(length + release)));
  return Faded(std::move(wave), 0.001, release);
}

Wave String(double pitch, double ring) {
  std::vector<Mode> modes;
  // Higher harmonics are both weaker and shorter. The second has 2^-1.6 = 0.33 of the strength of
  // the first and rings for 1 / 2^0.9 = 0.54 of its time.
  for (double n = 1; n <= 7; ++n) modes.push_back({n, std::pow(n, -1.6), ring / std::pow(n, 0.9)});
  return Struck(pitch, modes, 0.003);
}

}  // namespace

// The zeros leave out the even harmonics, as in a square wave, and the odd ones fall off faster
// than its 1/3, 1/5 and 1/7, which softens it.
const Timbre kHollow = {1, 0, 0.28, 0, 0.12, 0, 0.05};

Wave Marimba(double pitch, double /*length*/) {
  // Two octaves above middle C the square root halves the ring, from 0.26 s to 0.13 s.
  const double ring = Ring(pitch, 0.26);
  return Struck(pitch, {{1, 1, ring}, {4, 0.3, ring / 5}, {9.9, 0.07, ring / 14}});
}

Wave Kalimba(double pitch, double /*length*/) {
  const double ring = Ring(pitch, 0.55);
  return Struck(pitch, {{1, 1, ring}, {2, 0.12, ring / 2}, {5.9, 0.14, ring / 14}}, 0.003);
}

Wave MusicBox(double pitch, double /*length*/) {
  const double ring = Ring(pitch, 0.8);
  return Struck(pitch, {{1, 1, ring}, {2, 0.2, ring / 2}, {4, 0.12, ring / 5}, {6.27, 0.06, 0.03}});
}

Wave IceBell(double pitch, double /*length*/) {
  const double ring = Ring(pitch, 0.9);
  // Two modes almost in tune make it shimmer.
  return Struck(
      pitch, {{1, 0.7, ring}, {1.004, 0.3, ring}, {3.01, 0.16, ring / 3}, {5.43, 0.07, ring / 7}});
}

Wave Harp(double pitch, double /*length*/) { return String(pitch, Ring(pitch, 0.6)); }

Wave Ukulele(double pitch, double length) {
  return Damped(String(pitch, Ring(pitch, 0.3)), length, 0.08);
}

Wave ElectricPiano(double pitch, double length) {
  const double ring = Ring(pitch, 1.1);
  const Wave tine = Struck(
      pitch, {{1, 1, ring}, {2, 0.3, ring / 2}, {3, 0.1, ring / 4}, {7, 0.025, 0.06}}, 0.006);
  return Trembling(Damped(tine, length, 0.25), 4.2, 0.2);
}

Wave Ocarina(double pitch, double length) {
  // The extra 0.07 s lets a note overlap the start of the next one, so that a tune sounds joined.
  const double seconds = length + 0.07;
  const Curve sung = Vibrato(Glide(pitch * 0.985, pitch, 0.04), 5.2, 0.005);
  const Wave breath = Noise(seconds, Steady(2 * pitch), 3);
  return Faded(Layered(Tone(seconds, sung, {1, 0.16, 0.09, 0.02}), breath, 0.02), 0.035,
               std::max(0.11, length / 2));
}

Wave Pad(double pitch, double length) {
  // The fade out takes 0.9 s and the sound runs 0.7 s past `length`, so a chord starts to fade 0.2
  // s before its time is up and melts into the next.
  constexpr double kOverlap = 0.7;
  Wave voices;
  // The two voices slightly out of tune beat slowly against the middle one: at 440 Hz they lie
  // about 1.5 Hz below and 1.8 Hz above it.
  for (const double detune : {1., 0.9965, 1.004}) {
    voices = Layered(std::move(voices), Tone(length + kOverlap, Steady(pitch * detune), kReedy),
                     detune == 1 ? 0.6 : 0.25);
  }
  return Faded(LowPassed(std::move(voices), Steady(1100)), 0.5, kOverlap + 0.2);
}

Wave RoundBass(double pitch, double length) {
  // The overtones carry it on small speakers.
  return Damped(Struck(pitch, {{1, 1, 0.7}, {2, 0.5, 0.35}, {3, 0.2, 0.18}, {4, 0.08, 0.1}}, 0.008),
                length, 0.07);
}

Wave Blip(double pitch, double length) {
  return Plucked(Tone(length + 0.12, Steady(pitch), kHollow));
}

Wave RobotLead(double pitch, double length) {
  const Wave tone =
      Tone(length + 0.04, Vibrato(Glide(pitch * 0.94, pitch, 0.03), 6, 0.006), kHollow);
  // The filter follows the note, so high and low notes keep the same colour. At 440 Hz it closes
  // from 3080 to 1100 Hz.
  return Faded(LowPassed(tone, Glide(7 * pitch, 2.5 * pitch, 0.3)), 0.008, 0.09);
}

Wave RobotBass(double pitch, double length) {
  return Faded(LowPassed(Tone(length, Steady(pitch), kReedy), Glide(1300, 260, 0.16)), 0.005, 0.07);
}

Wave Kick() { return Plucked(Tone(0.22, Glide(150, 52, 0.08)), 0.003); }

Wave Brush() {
  return Layered(Plucked(Noise(0.18, Steady(2200), 0.8)), Plucked(Tone(0.07, Steady(200))), 0.6);
}

Wave Shaker() { return Plucked(Noise(0.09, Steady(6000), 1.6), 0.012); }

Wave WoodBlock(double pitch) {
  return Struck(pitch, {{1, 1, 0.02}, {1.58, 0.4, 0.012}, {2.7, 0.2, 0.007}}, 0.001);
}

Wave SleighBells() {
  Wave bells = Shaker();
  double start = 0;
  // Five jingles start 0.013 s apart, in no order of pitch, so they scatter instead of sounding
  // like a scale.
  for (const double pitch : {4700, 5530, 4210, 6150, 5100}) {
    bells = Layered(std::move(bells), Struck(pitch, {{1, 1, 0.05}, {1.31, 0.5, 0.03}}), 0.5, start);
    start += 0.013;
  }
  return bells;
}

Wave Chirp(double pitch) {
  Wave call;
  // Each call starts a little higher and softer than the last but aims for the same top: the third
  // starts at 1.105 times the pitch with a gain of 0.58.
  for (const double start : {0., 0.12, 0.21}) {
    const Wave note = Tone(0.07, Glide(pitch * (1 + start / 2), pitch * 1.35, 0.05));
    call = Layered(std::move(call), Faded(note, 0.015, 0.04), 1 - 2 * start, start);
  }
  return call;
}

Wave Gust(double seconds, double pitch, unsigned seed) {
  const Curve howl = [=](double time) {
    // One slow swell: the cosine takes the pitch from 1 times its value up to 1.6 times at half
    // time and back, in step with the fades below.
    return pitch * (1.3 - 0.3 * std::cos(kTau * time / seconds));
  };
  return Faded(Noise(seconds, howl, 2.5, seed), seconds / 2, seconds / 2);
}

}  // namespace synth
