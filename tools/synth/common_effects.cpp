// The effects that are the same in every world. Whatever opens or succeeds goes up in pitch, and
// whatever closes or fails goes down.

#include "synth/catalogue.h"
#include "synth/gestures.h"

namespace synth {
namespace {

// The marimba enters 0.025 s after the pop and at 0.4 of its strength. Such gains only balance the
// layers within one effect, because Recipe::Make levels the finished mix afterwards.
Mix TapOpen() { return InRoom(Mix(Pop(420, 880)).Add(Marimba(Pitch("G5")), 0.025, 0.4), 0.22); }

Mix TapClose() { return InRoom(Mix(Pop(700, 330)).Add(Marimba(Pitch("C4")), 0.025, 0.4), 0.22); }

Mix TapTab() { return InRoom(Mix(WoodBlock(Pitch("A5"))).Add(Pop(560, 660, 0.07), 0, 0.6), 0.15); }

Mix TapPlay() {
  return InRoom(Mix(Run(Marimba, "C5 G5 C6", 0.06)).Add(Whoosh(600, 2600, 0.3), 0, 0.15), 0.6);
}

// The notes start 0.06 s apart and the wood block clicks with the first, so on and off differ only
// in the notes they are given.
Mix Switch(std::string_view notes) {
  return InRoom(Mix(Run(Blip, notes, 0.06)).Add(WoodBlock(1500), 0, 0.6), 0.28);
}

Mix Buy() {
  Mix mix = Run(MusicBox, "G5 C6 E6 G6 C7", 0.05);
  return InRoom(mix.Add(SleighBells(), 0, 0.3, -0.4).Add(SleighBells(), 0.13, 0.2, 0.4), 0.9);
}

Mix Win() {
  constexpr double kStep = 0.12;
  // Where the seventh and last note starts, 6 * 0.12 = 0.72 s in. The ocarina's run stops a note
  // short so that a longer C6 can take over here, and the bass and harp land here too, so a longer
  // or shorter tune must change this count.
  constexpr double kLanding = 6 * kStep;
  Mix mix = Run(Marimba, "G4 C5 E5 G5 E5 A5 C6", kStep);
  mix.Add(Run(Ocarina, "G4 C5 E5 G5 E5 A5", kStep), 0, 0.4);
  mix.Add(Ocarina(Pitch("C6"), 0.8), kLanding, 0.4);
  mix.Add(RoundBass(Pitch("G2"), 0.3), 3 * kStep, 0.6)
      .Add(RoundBass(Pitch("C3"), 1), kLanding, 0.7);
  mix.Add(Run(Harp, "C4 E4 G4 C5 E5", 0.02), kLanding, 0.35, -0.3);
  mix.Add(Run(MusicBox, "E6 G6 A6 C7 E7", 0.07), kLanding + 0.15, 0.16, 0.4);
  return mix.Reverberate(1.4, 0.3).EndBy(2.3);
}

Mix PowerTap() { return InRoom(Mix(Kalimba(Pitch("E5"))).Add(Pop(330, 660, 0.06), 0, 0.8), 0.25); }

Mix ArrowPlace() {
  Mix mix = Whoosh(900, 2800, 0.09);
  // Gains of 3 and 2 lift the notes and the knock over the air, which went in at 1.
  return InRoom(mix.Add(Run(Marimba, "D5 A5", 0.05), 0.03, 3).Add(Thud(170), 0.03, 2), 0.38);
}

Mix Crumble() {
  Mix mix = Rubble(0.55, 760);
  mix.Add(Thud(110, 0.25), 0, 0.7).Add(Plucked(Noise(0.6, Glide(1400, 350, 0.5))), 0, 0.3);
  return InRoom(mix, 0.8);
}

// A toy's puff of smoke, and nothing to frighten anybody.
Mix Explosion() {
  Mix mix = Plucked(Noise(0.9, Glide(1300, 110, 0.5), 0.7), 0.006);
  mix.Add(Thud(62, 0.55), 0, 1.5).Add(Rubble(0.6, 1000), 0.14, 0.25, 0.3);
  return InRoom(mix, 1.1);
}

// A note for each of the six blocks of the name as it lands, then a chord as Pimo pops up.
Mix Logo() {
  // The air lasts just until the first block lands. The sixth note starts at 0.4 + 5 * 0.105 =
  // 0.925 s, which leaves a short gap before the chord at 1.06 s.
  constexpr double kFirstLanding = 0.4;
  constexpr double kBetweenBlocks = 0.105;
  constexpr double kPimo = 1.06;
  Mix mix;
  mix.Add(Whoosh(2200, 500, kFirstLanding), 0, 0.1);
  mix.Add(Run(Marimba, "C4 E4 G4 A4 D5 G5", kBetweenBlocks), kFirstLanding);
  // The pop starts 0.05 s ahead of the chord, so that its rise is under way when the chord sounds.
  mix.Add(Pop(350, 1050, 0.2), kPimo - 0.05, 0.7).Add(RoundBass(Pitch("C3"), 0.6), kPimo, 0.6);
  mix.Add(Run(MusicBox, "E5 G5 C6 E6", 0.03), kPimo, 0.4);
  return InRoom(mix, 1.75);
}

}  // namespace

// Nothing is composed until Make is called. Switch needs its notes, so a lambda wraps it to fit
// `compose`.
std::vector<Recipe> CommonEffects() {
  return {{"tap_open", kUsual, TapOpen},
          {"tap_close", kUsual, TapClose},
          {"tap_tab", kUsual - 3, TapTab},
          {"tap_play", kUsual + 1, TapPlay},
          {"switch_on", kUsual - 2, [] { return Switch("G4 D5"); }},
          {"switch_off", kUsual - 2, [] { return Switch("G4 C4"); }},
          {"buy", kUsual, Buy},
          {"win", kBold, Win},
          {"power_tap", kUsual, PowerTap},
          {"arrow_place", kUsual, ArrowPlace},
          {"crumble", kUsual, Crumble},
          {"explosion", kBold, Explosion},
          {"logo", kBold, Logo}};
}

}  // namespace synth
