// The six tunes. Their keys all hold C, D, E, G and A, the notes that the effects are made of.

#include "synth/catalogue.h"
#include "synth/song.h"

namespace synth {
namespace {

// Recipe::Make levels every tune to a loudness based on this, so the gains inside a tune only
// balance its players against each other.
constexpr double kMusicLoudness = -25;

// The home screen plays two tracks at once, so they share their bars.
Song HomeSong() {
  // There is one chord a bar, so this gives sixteen bars. The swing puts every second step late by
  // 0.2 of a step. Any change here moves both tracks together. The double space only marks the
  // second half, since empty words are dropped.
  return Song({.beats_a_minute = 112, .swing = 0.2}, "C G Am F C G F G  F G Em Am Dm G C G7");
}

// The bars count from 0 and may be fractions: 1.6 is a little past the middle of the second bar.
// The birds take turns on the right and the left, and those on the right call higher: 3012 Hz at
// bar 1.6, then 2494 Hz at bar 3.7.
void AddBirds(Song& song, std::initializer_list<double> bars) {
  double side = 0.7;
  for (const double bar : bars) {
    song.Scenery(Chirp(2700 + 400 * side + 20 * bar), bar, 0.06, side);
    side = -side;
  }
}

void AddWind(Song& song, int bars, double pitch, double gain) {
  // Steps of three bars switch between even and odd, which is what makes the gusts change sides.
  // The side also shifts the pitch by an eighth, so 520 becomes 585 or 455. Each bar gives a seed
  // of its own, so that no two gusts of a tune share one.
  for (int bar = 0; bar < bars; bar += 3) {
    const double side = bar % 2 == 0 ? 0.5 : -0.5;
    song.Scenery(Gust(9, pitch * (1 + side / 4), bar + 1), bar, gain, side);
  }
}

// A skipping tune for marimba, answered by an ocarina.
Mix Home() {
  Song song = HomeSong();
  // The pieces of text join into a single string, so each line but the last must end in a bar
  // line. These eight bars fill the first half of the loop, and the last two notes lead into the
  // answer.
  song.Melody({Marimba, 0.9},
              "E5 - G5 - C6 - G5 E5 | D5 - G5 - B5 - - . | C6 - B5 A5 E5 - A5 - |"
              "A5 - G5 F5 C5 - - . | E5 - G5 - C6 - D6 E6 | D6 - B5 - G5 - - . |"
              "A5 - C6 A5 F5 - A5 - | G5 - - - . . E5 G5");
  constexpr std::string_view kAnswer =
      "A5 - - C6 A5 - F5 - | B5 - - D6 B5 - G5 - | G5 - B5 - E6 - D6 B5 | C6 - - - A5 - . . |"
      "F5 A5 D6 - C6 - A5 - | B5 - G5 - A5 - B5 - | C6 - - - G5 - E5 - | D5 - - - . . G4 B4";
  // The answer starts at bar 8 and is played twice over: by the ocarina an octave below the
  // written notes, and by a softer marimba as written.
  song.Melody({.instrument = Ocarina, .gain = 0.42, .transpose = -12}, kAnswer, 8);
  song.Melody({Marimba, 0.5}, kAnswer, 8);
  // Each digit picks a tone of the current chord, counted up from G3. Over C, 0 to 3 are G3, C4,
  // E4 and G4. The digits sound in the order written, 0.012 s apart, so 0123 strums upwards and
  // 321 downwards.
  song.Chords({.instrument = Ukulele, .gain = 0.2, .pan = -0.3, .strum = 0.012}, "G3",
              ". . 0123 321 . 321 0123 .");
  // Counts from the first root at or above E2. Over C that is C3, and 2 is the fifth above it, G3.
  // The second bar differs, so the pattern repeats every two bars.
  song.Bass({RoundBass, 0.5}, "E2", "0 - . . 2 - . . | 0 - . 0 2 - 1 .");
  song.Drum(Kick(), 0.4, 0, "X . . . X . . .");
  song.Drum(Shaker(), 0.07, 0.4, "x x X x x x X x");
  song.Drum(WoodBlock(880), 0.2, -0.4, ". . . . . . X . | . . . x . . X .");
  return song.Finish(1.3, 0.25);
}

// The air under that tune: long chords, a slow music box, a breeze and birds.
Mix HomeAmbient() {
  Song song = HomeSong();
  song.Chords({Pad, 0.2}, "E3", "0123 - - - - - - -");
  song.Melody({.instrument = MusicBox, .gain = 0.2, .pan = 0.2},
              "G5 - - - - - - - | . . . . . . D6 B5 | E6 - - - - - - - | . . . . . . A5 C6 |"
              "G5 - - - - - - - | . . . . . . B5 D6 | C6 - - - - - - - | . . D6 - B5 - . . |"
              "C6 - - - - - - - | D6 - - - - - - - | B5 - - - - - - - | . . . . . . E6 C6 |"
              "A5 - - - - - - - | D6 - - - - - - - | E6 - - - - - - - | . . G6 F6 D6 B5 . .");
  // Stopping at 15 gives gusts at bars 0, 3, 6, 9 and 12. A sixteenth bar would add one at bar 15,
  // right before the loop starts again with the gust of bar 0.
  AddWind(song, 15, 520, 0.05);
  AddBirds(song, {1.6, 3.7, 7.3, 7.7, 11.6, 15.2});
  return song.Finish(2.4, 0.45);
}

// A waltz in a garden.
Mix DreamVilla() {
  // A waltz bar has six steps, so each bar in the texts of this tune must have exactly six words,
  // or the parser throws.
  Song song({.beats_a_minute = 92, .steps_a_bar = 6}, "F C Dm Bb F Gm C C7  Bb F Gm Dm Bb C F C7");
  constexpr std::string_view kSecondHalf =
      "D5 - F5 - Bb5 - | A5 - - G5 F5 - | G5 - Bb5 - G5 - | F5 - - E5 D5 - |"
      "D5 F5 Bb5 - A5 - | G5 - - F5 E5 - | F5 - - - - - | . . G4 - Bb4 -";
  song.Melody({Ocarina, 0.42},
              "A4 - C5 - F5 - | E5 - - D5 C5 - | D5 - F5 - A5 - | F5 - - - D5 - |"
              "C5 - F5 G5 A5 - | Bb5 - - A5 G5 - | E5 - G5 - E5 D5 | C5 - - - . .");
  song.Melody({Ocarina, 0.38}, kSecondHalf, 8);
  // Doubles the second half two octaves' worth of colour apart: the music box sounds an octave
  // above the ocarina, and very softly.
  song.Melody({.instrument = MusicBox, .gain = 0.14, .transpose = 12}, kSecondHalf, 8);
  // The second bar breaks the chord into single notes. Over F, counted from A3, 0 to 3 are A3, C4,
  // F4 and A4, so 3 repeats the lowest tone an octave up. Over C7, which has four tones, 3 is a
  // tone of its own.
  song.Chords({.instrument = Harp, .gain = 0.22, .pan = -0.25, .strum = 0.015}, "A3",
              ". . 012 - 012 - | . 0 1 2 3 2");
  song.Chords({Pad, 0.07}, "F3", "012 - - - - -");
  song.Bass({RoundBass, 0.45}, "F2", "0 - - - . .");
  song.Drum(Shaker(), 0.04, 0.4, ". . X . x .");
  AddBirds(song, {3.5, 7.4, 7.8, 14.5, 15.1});
  return song.Finish(1.9, 0.35);
}

// A night drive past the skyline.
Mix RoboCharge() {
  Song song({.beats_a_minute = 116}, "Am F C G Am F C G  Dm Am F G Dm Am F Em");
  // The echo repeats every note three steps later at 0.28 of its gain, from the other side, and so
  // fills the rests of the tune.
  song.Melody({.instrument = RobotLead, .gain = 0.36, .echo = 0.28},
              "A4 . A4 C5 E5 - D5 C5 | A4 - - . F4 A4 C5 - | G4 . G4 C5 E5 - G5 E5 |"
              "D5 - - - B4 - . . | A4 . A4 C5 E5 - A5 G5 | F5 - E5 - C5 - A4 - |"
              "E5 . E5 G5 E5 - C5 - | D5 - - - . . . . | F5 - - E5 D5 - A4 - |"
              "C5 - E5 - A5 - - . | A5 - - G5 F5 - C5 - | D5 - G5 - B5 - - . |"
              "A5 - F5 - D5 - F5 - | E5 - C5 - A4 - C5 - | C5 - F5 - A5 - G5 F5 |"
              "E5 - - - B4 - . .");
  // Digits past 2 climb into the next octave, as each chord here has three tones. Over Am, 0 to 5
  // run from A3 to E5.
  song.Chords({.instrument = Blip, .gain = 0.17, .pan = -0.35}, "A3",
              "0 2 3 1 2 4 3 2 | 0 2 3 1 5 4 3 1");
  song.Chords({Pad, 0.11}, "E3", "012 - - - - - - -");
  // Digit 3 is the root an octave up, since all the chords of this tune are triads. Over Am the
  // bass leaps between A2 and A3.
  song.Bass({RobotBass, 0.36}, "E2", "0 . 0 3 . 0 3 0");
  song.Drum(Kick(), 0.6, 0, "X . . . X . . . | X . . . X . . x");
  song.Drum(Brush(), 0.15, 0.1, ". . X . . . X .");
  song.Drum(Shaker(), 0.08, 0.4, ". X . X . X x X");
  return song.Finish(1.5, 0.25);
}

// Bells over the snow at dusk.
Mix LostYeti() {
  Song song({.beats_a_minute = 84}, "Em Cmaj7 G D  Em Cmaj7 Am D  Cmaj7 G Am Bm");
  song.Melody({.instrument = IceBell, .gain = 0.5},
              "B5 - - - G5 - E5 - | G5 - - A5 B5 - - - | D6 - - - B5 - G5 - |"
              "A5 - - - F#5 - - - | B5 - - - E6 - D6 B5 | G5 - - A5 B5 - G5 - |"
              "E5 - A5 - C6 - B5 A5 | A5 - - - - - . . | E6 - - - B5 - G5 - |"
              "D6 - - B5 G5 - - - | C6 - B5 - A5 - E5 - | F#5 - - - D5 - F#5 -");
  // Eight bars that enter at bar 4 and so end together with the twelve chords.
  song.Melody({Ocarina, 0.16, -0.2},
              "G4 - - - B4 - - - | C5 - - - B4 - - - | A4 - - - E4 - - - | F#4 - - - A4 - - - |"
              "G4 - - - E4 - G4 - | B4 - - - D5 - - - | C5 - - - - - A4 - | B4 - - - - - . .",
              4);
  // The harp goes through Bass and not Chords so that its broken chord starts on the root. Over Em
  // the pattern climbs E3, B3, E4, G4, B4 and comes back down.
  song.Bass({Harp, 0.2, -0.2}, "A2", "0 2 3 4 5 4 3 2");
  song.Chords({Pad, 0.12}, "G3", "012 - - - - - - -");
  song.Bass({RoundBass, 0.3}, "D2", "0 - - - - - - .");
  song.Drum(SleighBells(), 0.035, 0.45, ". . x . . . X . | . . x . . x X .");
  // Twelve bars divide evenly by three, so the gusts keep their spacing across the seam of the
  // loop, and the last one may run on into its start.
  AddWind(song, 12, 620, 0.05);
  return song.Finish(2.8, 0.45);
}

// Heard the longest, and while thinking: few notes, and nothing that hurries.
Mix Play() {
  Song song({.beats_a_minute = 92, .swing = 0.16},
            "Fmaj7 Em7 Dm7 Cmaj7 Fmaj7 Em7 Dm7 G  Am7 Em7 Fmaj7 Cmaj7 Dm7 Em7 Fmaj7 G");
  song.Melody({.instrument = Kalimba, .gain = 0.5, .echo = 0.16},
              ". . A4 C5 E5 - - - | D5 - B4 - G4 - - - | . . F4 A4 C5 - D5 - | E5 - - - . . . . |"
              ". . A4 C5 E5 - A5 - | G5 - - E5 D5 - - - | . . D5 F5 E5 - C5 - | D5 - - - . . . . |"
              "E5 - - G5 A5 - - - | G5 - E5 - B4 - - - | C5 - - E5 A5 - G5 - | E5 - - - . . . . |"
              ". . F5 E5 D5 - A4 - | . . G5 E5 D5 - B4 - | C5 - A4 - C5 - E5 - | D5 - - - . . . .");
  song.Chords({.instrument = ElectricPiano, .gain = 0.15, .pan = -0.1, .strum = 0.018}, "G3",
              "0123 - - - - 123 - . | 0123 - - 123 - - - .");
  // The three silent bars must stay, because they make the pattern four bars long. The falling
  // figure then closes every fourth bar. Over the G of bar 7 it is D7, B6, G6, D6.
  song.Chords({MusicBox, 0.07, 0.2}, "C6",
              ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . 3 2 1 0");
  song.Bass({RoundBass, 0.42}, "E2", "0 - - . . 0 2 . | 0 - - - . . 2 .");
  song.Drum(Kick(), 0.28, 0, "X . . . . x . .");
  song.Drum(Brush(), 0.05, -0.2, ". . X . . . X .");
  song.Drum(Shaker(), 0.035, 0.4, "X x X x X x X x");
  return song.Finish(1.8, 0.3);
}

}  // namespace

// For a loop the loudness is an average, so these numbers compare whole tunes. The ambient track
// lies 6 dB, or about half the amplitude, below the home tune that it plays along with.
std::vector<Recipe> Music() {
  return {{"music_home", kMusicLoudness - 1, Home},
          {"music_home_ambient", kMusicLoudness - 7, HomeAmbient},
          {"music_map_1", kMusicLoudness, DreamVilla},
          {"music_map_2", kMusicLoudness, RoboCharge},
          {"music_map_3", kMusicLoudness, LostYeti},
          {"music_play", kMusicLoudness - 2, Play}};
}

}  // namespace synth
