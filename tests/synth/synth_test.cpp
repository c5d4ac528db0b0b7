/*
 * Holds every catalogue sound to limits on loudness, peak and clicks, and checks that malformed
 * melodies are refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "synth/catalogue.h"
#include "synth/song.h"

namespace {

using synth::Mix;
using synth::Wave;

float Peak(const Wave& wave) {
  const auto [low, high] = std::ranges::minmax(wave);
  // The lowest sample is negated, so a deep trough counts as much as a high crest.
  return std::max(-low, high);
}

// How sharply the wave bends at a sample; a click is a sharp bend. It wraps around.
float BendAt(const Wave& wave, std::size_t i) {
  const std::size_t size = wave.size();
  // The second difference: neighbours 0 and 0 around a 1 give 2, a straight line gives 0. Adding
  // size before subtracting 1 keeps the unsigned index from wrapping below zero.
  return std::abs(wave[(i + size - 1) % size] - 2 * wave[i] + wave[(i + 1) % size]);
}

TEST(Synth, EverySoundIsLevelAndFreeOfClicks) {
  for (const synth::Recipe& recipe : synth::Catalogue()) {
    SCOPED_TRACE(recipe.name);
    const Mix mix = recipe.Make();
    EXPECT_NEAR(mix.Loudness(), recipe.loudness, 1.5);
    for (const Wave& channel : mix.Channels()) {
      EXPECT_LE(Peak(channel), Mix::kCeiling * 1.001f);
      EXPECT_LT(BendAt(channel, 0), 0.002f);
      EXPECT_LT(BendAt(channel, channel.size() - 1), 0.002f);
      if (mix.Loops()) {
        EXPECT_GE(channel.size(), synth::Samples(30));
      } else {
        // A sound that does not loop must begin and end near silence.
        EXPECT_LT(std::abs(channel.front()) + std::abs(channel.back()), 0.001f);
      }
    }
  }
}

TEST(Synth, AMiscountedBarOrAnUnknownNoteIsRefused) {
  synth::Song song({.steps_a_bar = 4}, "C G7");
  EXPECT_NO_THROW(song.Melody({synth::Marimba}, "C5 - F#5 . | Bb4 - - -"));
  // In turn: three steps in a bar of four, an unknown note, a hold with nothing before it, and a
  // third bar where the song has two chords.
  for (const char* notes : {"C5 - E5", "H5 . . .", "- . . .", ". . . . | . . . . | C5 . . ."}) {
    EXPECT_ANY_THROW(song.Melody({synth::Marimba}, notes)) << notes;
  }
}

}  // namespace
