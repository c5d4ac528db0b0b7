// The effects that each world has its own of. A gesture is the same everywhere, so that the player
// knows it again; the world lends it the material.

#include <cmath>

#include "synth/catalogue.h"
#include "synth/gestures.h"

namespace synth {
namespace {

struct World {
  Instrument chime;
  Timbre voice;               // Pimo's.
  // Scales what Voice and Air make; chimes and contacts keep their own pitch.
  double height;              // Of that voice, and of the air.
  double wobble;              // How many times a second the voice wavers.
  Wave (*contact)(int take);  // Something touches the ground.
};

// Odd takes are higher, 225 against 190, and each take seeds its own hiss, so repeated steps
// differ yet come out the same in every build.
Wave OnGrass(int take) {
  return Layered(Thud(190 + take % 2 * 35, 0.08),
                 Plucked(Noise(0.08, Steady(2400), 1, take + 1), 0.008), 0.2);
}

Wave OnSteel(int take) {
  // The upper modes are not whole multiples of the first, which makes it ring like metal. The
  // longest decay, 0.03, ends it after 0.165 s.
  const Wave plate =
      Struck(400 + take % 2 * 70, {{1, 1, 0.022}, {2.76, 0.45, 0.03}, {5.4, 0.15, 0.018}}, 0.001);
  return Layered(Thud(140, 0.07), plate, 0.7);
}

Wave OnSnow(int take) {
  // The pitch climbs for 0.1 s and then holds. Trembling 75 times a second, down to a fifth of the
  // strength, breaks the hiss into about ten grains.
  const Wave crunch = Noise(0.14, Glide(1000 + take % 2 * 250, 1900, 0.1), 1.2, take + 1);
  return Layered(Thud(115, 0.1), Plucked(Trembling(crunch, 75, 0.8), 0.015), 0.7);
}

// Both ends are scaled alike, so the interval is the same in every world: at a height of 0.7, 400
// to 900 becomes 280 to 630. There is no envelope here, so callers wrap the result in Faded or
// Plucked to keep its ends from clicking.
Wave Voice(const World& world, double from, double to, double seconds, double waver) {
  const Curve pitch = Glide(from * world.height, to * world.height, seconds);
  return Tone(seconds, Vibrato(pitch, world.wobble, waver), world.voice);
}

Wave Air(const World& world, double from, double to, double seconds) {
  return Whoosh(from * world.height, to * world.height, seconds);
}

Mix WorldTap(const World& world) {
  return InRoom(Mix(Run(world.chime, "C5 E5 A5 G5", 0.075)).Add(Pop(260, 520), 0, 0.8), 0.8);
}

Mix LevelTap(const World& world) {
  return InRoom(Mix(Run(world.chime, "E5 A5", 0.055)).Add(world.contact(1), 0, 0.7), 0.42);
}

Mix PowerPlace(const World& world) {
  Mix mix = world.contact(0);
  return InRoom(mix.Add(Thud(130), 0, 0.6).Add(world.chime(Pitch("C5"), 0.1), 0.02, 0.6), 0.36);
}

// Climbs for as long as the largest board grows; a smaller one cuts it short.
Mix BoardGrow(const World& world) {
  constexpr int kScale[] = {0, 2, 4, 7, 9};
  constexpr int kNotes = 26;
  constexpr double kStep = 0.1;
  Mix mix;
  for (int i = 0; i < kNotes; ++i) {
    // Runs of three, each starting one degree above the last: 0 1 2, 1 2 3, 2 3 4. Degrees past 4
    // carry into the next octave: the last note, i = 25, has degree 8 + 1 = 9, which is 12 + 9
    // semitones above C4, or A5.
    const int degree = i / 3 + i % 3;
    Wave note = world.chime(Hertz(KeyOf("C4") + degree / 5 * 12 + kScale[degree % 5]), kStep);
    // Sets every chime to 0.25 s, so at most three notes overlap. Plucked must come after this,
    // since it fades over the new length and so smooths the cut.
    note.resize(Samples(2.5 * kStep));
    const double pan = 0.5 * std::sin(i);
    // The sine of a whole number wanders from side to side without a plain pattern. The contact
    // falls halfway between two notes, on the opposite side.
    mix.Add(Plucked(note), i * kStep, 1, pan).Add(world.contact(i), (i + 0.5) * kStep, 0.25, -pan);
  }
  return InRoom(mix, kNotes * kStep + 0.3);
}

Mix HomeAppear(const World& world) {
  return InRoom(Mix(Pop(240, 780, 0.2)).Add(Run(world.chime, "G5 D6", 0.09), 0.07, 0.6), 0.75);
}

Mix HomeGrab(const World& world) {
  Mix mix = Run(world.chime, "C5 E5 G5 C6 E6", 0.05);
  mix.Add(Plucked(Voice(world, 400, 900, 0.22, 0.02), 0.02), 0, 0.6);
  return InRoom(mix.Add(SleighBells(), 0.22, 0.15), 0.9);
}

// It is stopped when Pimo stops, and started again when it runs out.
Mix Walk(const World& world) {
  // An even number, so that the feet still alternate when the sound starts again: the last step is
  // at 0.15 and the first at -0.15. Twenty strides of 0.21 s make 4.2 s.
  constexpr int kSteps = 20;
  constexpr double kStride = 0.21;
  Mix mix;
  for (int i = 0; i < kSteps; ++i) {
    mix.Add(world.contact(i), i * kStride, 1 - i % 3 * 0.1, i % 2 == 0 ? -0.15 : 0.15);
  }
  return mix;
}

Mix Teleport(const World& world, double from, double to, std::string_view sparkle) {
  Mix mix = Faded(Trembling(Voice(world, from, to, 0.42, 0.05), 24, 0.6), 0.04, 0.22);
  // The air moves an octave above the voice, and Air applies the world's height itself, so plain
  // pitches go in.
  mix.Add(Air(world, 2 * from, 2 * to, 0.42), 0, 0.3)
      .Add(Run(world.chime, sparkle, 0.06), 0.14, 0.3);
  return InRoom(mix, 0.7);
}

Mix TeleportIn(const World& world) { return Teleport(world, 1100, 260, "A5 E5 C5"); }
// The pitches of TeleportIn the other way round: arriving sinks, leaving rises.
Mix TeleportOut(const World& world) { return Teleport(world, 260, 1100, "E5 A5 D6"); }

Mix Fall(const World& world) {
  // The fade takes the last 0.7 of 0.95 s, so the voice is already sinking away after a quarter of
  // a second.
  Mix mix = Faded(Voice(world, 980, 200, 0.95, 0.035), 0.03, 0.7);
  return InRoom(mix.Add(Air(world, 1800, 400, 0.9), 0, 0.2), 1.1);
}

Mix Slide(const World& world) {
  Mix mix = Air(world, 700, 2600, 0.4);
  mix.Add(Faded(Voice(world, 330, 560, 0.32, 0.01), 0.06, 0.2), 0.02, 0.5);
  return InRoom(mix.Add(world.contact(0), 0, 0.6), 0.5);
}

Mix Turn(const World& world) {
  Mix mix = Plucked(Voice(world, 520, 980, 0.12, 0), 0.012);
  return InRoom(mix.Add(Air(world, 1300, 2600, 0.11), 0, 0.2), 0.2);
}

Mix Jump(const World& world) {
  // The waver needs 2 / `wobble` seconds to set in fully: about 0.15 s at 13, but 0.22 s at 9,
  // half the jump.
  Mix mix = Plucked(Voice(world, 230, 900, 0.45, 0.12), 0.008);
  return InRoom(mix.Add(world.contact(1), 0, 0.5), 0.5);
}

// "Uh-uh."
Mix Blocked(const World& world) {
  Mix mix = world.contact(0);
  mix.Add(Plucked(Voice(world, 294, 270, 0.14, 0), 0.008));
  // The second, lower note enters 0.02 s before the first one ends, when that has all but died
  // away.
  return InRoom(mix.Add(Plucked(Voice(world, 233, 196, 0.22, 0), 0.008), 0.12), 0.4);
}

}  // namespace

std::vector<Recipe> WorldEffects() {
  // The order matters: a world's place here is the number at the end of its effects' names.
  const World worlds[] = {
      {.chime = Marimba, .voice = {1, 0.2, 0.06}, .height = 1, .wobble = 13, .contact = OnGrass},
      {.chime = Blip, .voice = kHollow, .height = 1.12, .wobble = 26, .contact = OnSteel},
      {.chime = IceBell,
       .voice = {1, 0.55, 0.3, 0.1},
       .height = 0.7,
       .wobble = 9,
       .contact = OnSnow},
  };
  const struct {
    std::string name;
    double loudness;
    // Takes nothing but the world, which is why Teleport is reached through two functions that
    // fill in the rest.
    Mix (*compose)(const World&);
  } effects[] = {
      {"world_tap", kUsual + 1, WorldTap},
      {"level_tap", kUsual, LevelTap},
      {"power_place", kUsual, PowerPlace},
      {"board_grow", kUsual - 4, BoardGrow},
      {"home_appear", kUsual - 1, HomeAppear},
      {"home_grab", kUsual + 1, HomeGrab},
      {"walk", kFaint, Walk},
      {"teleport_in", kUsual - 1, TeleportIn},
      {"teleport_out", kUsual - 1, TeleportOut},
      {"fall", kUsual - 1, Fall},
      {"slide", kUsual - 2, Slide},
      {"turn", kUsual - 4, Turn},
      {"jump", kUsual, Jump},
      {"blocked", kUsual, Blocked},
  };

  std::vector<Recipe> recipes;
  for (const auto& effect : effects) {
    int number = 0;
    for (const World& world : worlds) {
      // The world is copied into the recipe, which can therefore outlive the array above. Nothing
      // is composed until the recipe is called. The names run "world_tap_1", "world_tap_2",
      // "world_tap_3", then "level_tap_1".
      recipes.push_back({effect.name + "_" + std::to_string(++number), effect.loudness,
                         std::bind_front(effect.compose, world)});
    }
  }
  return recipes;
}

}  // namespace synth
