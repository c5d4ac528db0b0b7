/*
 * Builds the flat cut-outs of each world's sky, and lists them from back to front with their
 * place, size and drift. BackdropOf only names a maker and its variant; the model is built when
 * the maker is called. A maker lays its parts on the plane z = 0, so the order in which they are
 * summed decides what covers what. Variety comes from Scatter, fed with numbers made from a seed
 * and a counter.
 */
#include "art/worlds/backdrops.h"

#include <cmath>

#include "art/kit/shapes.h"
#include "art/worlds/palette.h"

namespace art {
namespace {

using engine::Color;
using engine::kPi;
using engine::kWhite;
using engine::Rgb;
using engine::Vec2;
using engine::Vec3;
using render::Blend;

// A band repeats after this width, 3.6, which is also the width of the picture.
constexpr float kPeriod = 2 * kBackdropEdge;

// Heavens passes a `from` above `to`, which turns the curve round: with 1.4 and 0 it gives 1 at a
// distance of 0, 0.5 at 0.7 and 0 from 1.4 on.
float Smooth(float from, float to, float value) { return glm::smoothstep(from, to, value); }

// A sheet whose vertex (u, v), each from 0 to 1, is placed and coloured by the caller.
Model Sheet(int columns, int rows, const std::function<std::pair<Vec2, Color>(float, float)>& at) {
  render::Geometry sheet;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const std::uint32_t here = sheet.NextIndex();
      const auto [point, color] = at(1.f * column / columns, 1.f * row / rows);
      sheet.vertices.push_back({.position = {point, 0}, .color = render::ToPixel(color)});
      // The first row and column have no earlier neighbours, so they add only vertices. With 6
      // columns a row holds 7 vertices, and vertex 8 closes the quad 0, 7, 8, 1.
      if (row && column) sheet.AddQuad(here - columns - 2, here - 1, here, here - columns - 1);
    }
  }
  return Model(std::move(sheet));
}

// Covers -kPeriod to kPeriod, for a band modelled from x = 0. Sky shifts a band by at most half a
// period: at 1.8 the pair spans -1.8 to 5.4 and at -1.8 it spans -5.4 to 1.8, so the picture stays
// filled.
Model Twice(const Model& band) { return band.At(-kPeriod, 0, 0) + band; }

Model Heavens(int world) {
  const WorldPalette& palette = PaletteOf(world);
  const Color glow = world == kDreamVilla ? Rgb(0xFFF8E0) : Lerp(palette.sky_middle, kWhite, 0.25f);
  // Straight from peach to blue would pass through grey.
  const Color haze =
      world == kDreamVilla ? Rgb(0xF3E0F2) : Lerp(palette.sky_bottom, palette.sky_middle, 0.3f);
  // Eight rows put vertices at v = 0.125, 0.25 and 0.5, where the colour ramps meet; a number of
  // rows that misses these would blur the joints. The sheet reaches 1.02 upwards, a little past
  // the picture's edge at 1.
  return Sheet(6, 8, [&](float u, float v) {
    const Vec2 point = (Vec2(u, v) * 2.f - 1.f) * Vec2(kBackdropEdge, 1.02f);
    // Later tests overwrite earlier ones: v = 0.375 is halfway from the haze to the middle colour,
    // and 0.75 halfway from there to the top.
    Color band = Lerp(palette.sky_bottom, haze, (v - 0.125f) * 8);
    if (v > 0.25f) band = Lerp(haze, palette.sky_middle, v * 4 - 1);
    if (v > 0.5f) band = Lerp(palette.sky_middle, palette.sky_top, v * 2 - 1);
    // A lighter middle sets off whatever stands before it.
    return std::pair(point, Lerp(band, glow, 0.3f * Smooth(1.4f, 0, glm::length(point))));
  });
}

Model Stars(int count) {
  Model stars;
  for (int i = 0; i < count; ++i) {
    // Each star takes three draws of its own, for size, height and x. The powers crowd them: a
    // draw of 0.5 gives a size of only 0.0079, shown as a four-sided dot, and a height of 0.56.
    // Only draws above about 0.74 pass the size of 0.012 and become pointed stars.
    const float size = 0.006f + 0.015f * std::pow(Scatter(3 * i), 3.f);
    const float height = 1 - 1.15f * std::pow(Scatter(3 * i + 1), 1.4f);
    stars += Flat(size > 0.012f ? Star(4, size, size * 0.3f) : Circle(size * 0.6f, 4))
                 .Colored(Lerp(Rgb(0x9C9BF0), Rgb(0xFFF6DC), size * 50))
                 .At((Scatter(3 * i + 2) - 0.5f) * kPeriod, height, 0);
  }
  return stars;
}

// Round humps side by side from x = 0 to `width`, as points along their top.
Outline Humps(int count, float width, float height, int seed) {
  constexpr int kSteps = 9;
  Outline top;
  // The first and the last joint both have wrapped = 0, so they share a height and get no nudge,
  // and copies laid end to end meet without a step. A nudge is at most 0.275 of a slot, which
  // keeps neighbouring joints in order and at least 0.45 of a slot apart.
  const auto joint = [&](int i) {
    const int wrapped = i % count;
    const float nudge = wrapped ? (Scatter(seed + wrapped) - 0.5f) * 0.55f : 0;
    return Vec2((i + nudge) / count * width, height * Scatter(seed + 40 + wrapped));
  };
  for (int i = 0; i < count; ++i) {
    const Vec2 chord = joint(i + 1) - joint(i);
    for (int step = 0; step < kSteps; ++step) {
      constexpr float kOpening = 1.15f;
      // Each hump is an arc over the chord between two joints. At step 0 arc.x is -0.5 and arc.y
      // is 0, which is the joint itself; near the middle arc.y reaches about 0.32 of the chord, so
      // wider humps also stand taller. The arc's end is left out, as the next hump starts there.
      const float angle = (2.f * step / kSteps - 1) * kOpening;
      const Vec2 arc =
          Vec2(std::sin(angle), std::cos(angle) - std::cos(kOpening)) / (2 * std::sin(kOpening));
      top.push_back(joint(i) + chord * (arc.x + 0.5f) + LeftOf(chord) * arc.y);
    }
  }
  // No further hump supplies the end of the last one.
  top.push_back(joint(count));
  return top;
}

// What lies under a skyline, down to y = `floor`.
Model Bank(Outline top, float floor, Color low, Color high) {
  // The skyline must run from left to right: its last point gives the right foot and its first the
  // left one, so the outline goes round without crossing itself.
  top.emplace_back(top.back().x, floor);
  top.emplace_back(top.front().x, floor);
  return Flat(top).Gradient(low, high);
}

// Layer 0 is the farther, pinker bank with 12 humps, layer 1 the nearer one with 9 wider ones. The
// floor keeps the lower edge out of sight: placed at y = -0.72, layer 0 ends at -1.04, below the
// picture.
Model CloudBank(int layer) {
  const Color low = layer ? Rgb(0xFFD9D2) : Rgb(0xF5B0BE);
  const Color high = layer ? kWhite : Rgb(0xFFF3EA);
  return Twice(Bank(Humps(layer ? 9 : 12, kPeriod, 0.15f, 7 + 20 * layer), -0.32f, low, high));
}

Model Puff(int seed) {
  Model puff = Flat(Rounded(Rectangle(1.15f, 0.22f), 0.11f, 4));
  for (int i = 0; i < 3; ++i) {
    // Each ball is raised by its radius less 0.09, so all three rest on y = -0.09, just within the
    // bar's lower edge at -0.11.
    const float radius = (i == 1 ? 0.25f : 0.15f) + 0.06f * Scatter(seed * 3 + i);
    puff += Flat(Circle(radius, 22)).At((i - 1) * 0.27f, radius - 0.09f, 0);
  }
  return puff.Gradient(Rgb(0xDDEBFF), kWhite);
}

// The seed also sets how far away the island looks: 0, 1 and 2 wash it by 0.4, 0.5 and 0.6, and
// odd seeds mirror it. The turf comes last in the sum, to cover the feet of the trees.
Model FarIsland(int seed) {
  const Outline rock{{-0.5f, 0},     {0.5f, 0},      {0.36f, -0.3f},
                     {0.16f, -0.4f}, {0.02f, -0.7f}, {-0.3f, -0.36f}};
  const auto tree = [](float x, float size, Color low, Color high) {
    return (Flat(Rectangle(0.05f, 0.3f)).Colored(Rgb(0x9A6A50)).At(0, 0.12f, 0) +
            Flat(Circle(0.17f, 14)).Gradient(low, high).At(0, 0.34f, 0))
        .Scaled(size, size, 1)
        .At(x, 0, 0);
  };
  const Model island =
      Flat(Rounded(rock, 0.1f, 2)).Gradient(Rgb(0xA0708F), Rgb(0xE0A275)) +
      tree(-0.2f, 1.1f, Rgb(0x3FA860), Rgb(0x9BE551)) +
      tree(0.2f, 0.8f, Rgb(0xF078AA), Rgb(0xFFD3E4)) +
      Flat(Rounded(Rectangle(1.1f, 0.15f), 0.08f)).Gradient(Rgb(0x58BC4A), Rgb(0xA4E85C));
  return island.Scaled(seed % 2 ? -1 : 1, 1, 1).Washed(Rgb(0xC4E4FA), 0.4f + 0.1f * seed);
}

Model Balloon(int /*variant*/) {
  const Outline skin =
      Rounded(Symmetric({{0.22f, 0.5f}, {0.5f, 0.2f}, {0.42f, -0.2f}, {0.12f, -0.52f}}), 0.2f);
  const Model balloon = Flat(skin).Gradient(Rgb(0xF0527A), Rgb(0xFF9AA8)) +
                        Flat(skin).Scaled(0.62f, 1, 1).Gradient(Rgb(0xFFE3C2), kWhite) +
                        Flat(skin).Scaled(0.24f, 1, 1).Gradient(Rgb(0xF0527A), Rgb(0xFF9AA8)) +
                        (Flat(Rectangle(0.02f, 0.2f)).At(0.07f, -0.58f, 0).Paired() +
                         Flat(Rounded(Rectangle(0.22f, 0.16f), 0.05f, 2)).At(0, -0.74f, 0))
                            .Colored(Rgb(0xB57A4E));
  return balloon.Washed(Rgb(0xC4E4FA), 0.2f);
}

Model Planet(int /*variant*/) {
  const auto ring = [](float from) {
    return Sheet(16, 1, [from](float u, float v) {
      // The second half of the ring is the first turned by half a circle, so the quads of both
      // wind the same way. The upper half is summed before the globe and the lower half after it,
      // which makes the ring pass round it.
      const float angle = from + u * kPi;
      const Vec2 point = Vec2(-std::cos(angle), 0.26f * std::sin(angle)) * (0.68f + 0.22f * v);
      return std::pair(point, Lerp(Rgb(0x7A6BE0), Rgb(0x8FE9FF), v));
    });
  };
  const Model globe = Flat(Circle(0.5f, 32)).Gradient(Rgb(0x6A3FC0), Rgb(0xFF9BD2));
  return (ring(0) + globe + ring(kPi)).Turned(0, 0, 18);
}

// The wall runs down to y = -0.4, so that its foot stays out of sight: the far row, placed at
// -0.62 and scaled by 1.12, ends at about -1.07. The seed's remainder by 3 gives a mast, an upper
// block or a plain roof.
Model Tower(float width, float height, int layer, int seed) {
  const Color wall = layer ? Rgb(0x1E1A5C) : Rgb(0x4A35A0);
  const Color foot = layer ? Rgb(0x3A2585) : Rgb(0x9A4AB8);
  Model tower = Flat(Rectangle(width, height + 0.4f)).At(0, height / 2 - 0.2f, 0);
  if (seed % 3 == 0) tower += Flat(Rectangle(0.008f, 0.2f)).At(0, height, 0);
  if (seed % 3 == 1) tower += Flat(Rectangle(width * 0.55f, 0.08f)).At(0, height, 0);
  // Painted by height alone and not by the tower's own extent, so that neighbours of different
  // heights match. The windows are added afterwards and so keep their own colour.
  tower = tower.Painted([&](Vec3 at, Vec3) { return Lerp(foot, wall, (at.y + 0.4f) / 0.9f); });

  const Color light = Lerp(wall, seed % 2 ? Rgb(0x5CF0FF) : Rgb(0xFFD06B), layer ? 0.55f : 0.3f);
  for (int i = 0; i < 18; ++i) {
    // Three columns by six rows, counted down from the roof. Seeds are multiplied by 31, more than
    // the 18 windows, so two towers do not share draws.
    const Vec3 at((i % 3 - 1) * width * 0.27f, height - 0.05f - 0.055f * (i / 3), 0);
    if (Scatter(seed * 31 + i) < 0.42f) {
      tower += Flat(Rectangle(width * 0.14f, 0.022f)).Colored(light).At(at);
    }
  }
  return tower;
}

Model Skyline(int layer) {
  const int count = layer ? 15 : 21;
  Model skyline;
  for (int i = 0; i < count; ++i) {
    const float x = ((i + 0.5f) / count - 0.5f) * kPeriod;
    // Low in the middle, where the board is.
    const float height = 0.06f + (0.12f + 0.2f * std::abs(x)) * (0.3f + Scatter(i + 70 * layer));
    skyline += Tower(kPeriod / count * 0.9f, height, layer, i + 50 * layer).At(x, 0, 0);
  }
  return skyline;
}

Model Airship(int /*variant*/) {
  const Color hull = Rgb(0x6B62D6);
  return Flat({{-0.25f, 0}, {-0.56f, 0.2f}, {-0.5f, 0}, {-0.56f, -0.2f}}).Colored(hull) +
         Flat(Rounded(Rectangle(0.26f, 0.14f), 0.05f, 2))
             .Colored(Rgb(0xFFD06B))
             .At(0.04f, -0.18f, 0) +
         Flat(Circle(0.5f, 24)).Scaled(1, 0.36f, 1).Gradient(Rgb(0x3A3196), hull) +
         Flat(Rectangle(0.56f, 0.035f)).Colored(Rgb(0x5CF0FF));
}

Model Aurora(int /*variant*/) {
  return Twice(Sheet(72, 3, [](float u, float v) {
    const float turn = 2 * kPi * u;
    // Hem and strength go through whole waves in one period, so the ends of the band meet. The 72
    // columns leave about four vertices for each of the 17 fastest waves.
    const float hem = 0.1f * std::sin(2 * turn) + 0.035f * std::sin(5 * turn + 1);
    const float strength = 0.4f + 0.16f * std::sin(3 * turn + 2) + 0.07f * std::sin(17 * turn);
    // Sheet passes v as row / 3, so this gives the row back as an index into the tables. The outer
    // rows have an alpha of 0, which fades the curtain out above and below.
    const int row = std::lround(v * 3);
    constexpr float kHeights[] = {-0.07f, 0, 0.13f, 0.38f};
    constexpr Color kColors[] = {Rgb(0x30FF90, 0), Rgb(0x20FF60), Rgb(0x20D890, 0.55f),
                                 Rgb(0xA05CFF, 0)};
    return std::pair(Vec2(u * kPeriod + 0.25f * kHeights[row], hem + kHeights[row]),
                     kColors[row].WithAlpha(kColors[row].a * strength));
  }));
}

Model Peak(Color haze, float amount) {
  const Vec2 top(0, 1);
  // Both faces share the ridge from the summit down to (0.16, -0.4), so no gap opens between them.
  const Outline lit{top, {0.08f, 0.62f}, {-0.04f, 0.4f}, {0.16f, -0.4f}, {-1.4f, -0.4f}};
  const Outline shaded{top, {1.4f, -0.4f}, {0.16f, -0.4f}, {-0.04f, 0.4f}, {0.08f, 0.62f}};
  const Outline lit_snow{
      top, {0.08f, 0.62f}, {-0.08f, 0.7f}, {-0.2f, 0.54f}, {-0.26f, 0.66f}, {-0.42f, 0.58f}};
  const Outline shaded_snow{top, {0.42f, 0.58f}, {0.27f, 0.65f}, {0.2f, 0.52f}, {0.08f, 0.62f}};
  return (Flat(lit).Gradient(haze, Rgb(0x7D7BD6)) + Flat(shaded).Gradient(haze, Rgb(0x4A4FAE)) +
          (Flat(lit_snow).Colored(Rgb(0xFFE6EA)) + Flat(shaded_snow).Colored(Rgb(0xB5B8F2))))
      .Washed(haze, amount);
}

Model Range(int layer) {
  const int count = layer ? 6 : 9;
  Model range;
  for (int turn = 0; turn < count; ++turn) {
    // 5 shares no factor with 6 or 9, so each slot is used once: for 9 the order is 0, 5, 1, 6, 2,
    // 7, 3, 8, 4. A count that is a multiple of 5 would repeat some slots and skip the rest.
    const int i = turn * 5 % count;  // Out of order, so that they overlap both ways.
    const float x = ((i + 0.3f + 0.4f * Scatter(i + layer)) / count - 0.5f) * kPeriod * 1.1f;
    const float size = 0.24f + 0.17f * std::abs(x) + 0.12f * Scatter(i + 9 * layer + 3);
    range += Peak(layer ? Rgb(0x8E86D8) : Rgb(0xD9A0C4), layer ? 0.05f : 0.4f)
                 .Scaled(size, size, 1)
                 .At(x, 0, 0);
  }
  return range;
}

Model Snowfield(int /*variant*/) {
  // Shapes the hills and also plants the pines, so the trees stay on the ground if it changes.
  const auto ground = [](float x) { return 0.045f * x * x + 0.025f * std::sin(x * 4 + 1); };
  Outline hills;
  for (int i = -16; i <= 16; ++i) hills.emplace_back(i / 8.f, ground(i / 8.f));
  const Outline pine = Symmetric(
      {{0, 1}, {0.2f, 0.62f}, {0.1f, 0.63f}, {0.3f, 0.3f}, {0.16f, 0.32f}, {0.38f, -0.1f}});
  Model field;
  for (int i = 0; i < 18; ++i) {
    // Trees alternate between the sides, 0.85 to 1.9 from the centre, which leaves the middle
    // open.
    const float x = (i % 2 ? 1 : -1) * (0.85f + 1.05f * Scatter(i + 11));
    const float size = 0.1f + 0.13f * Scatter(i + 31);
    field += Flat(pine).Colored(Rgb(0x373E94)).Scaled(size).At(x, ground(x), 0);
  }
  // The snow comes after the trees, to cover their feet.
  return field + Bank(hills, -0.3f, Rgb(0x7078CC), Rgb(0xB9BDF5));
}

}  // namespace

// The order matters: Sky uses a cut-out's index as its sorting order, and takes the first as the
// one that fills the view. Drifting bands keep a scale of 1, since Sky wraps them after exactly
// kPeriod and a scaled band would jump there.
std::vector<Cutout> BackdropOf(int world) {
  if (world == kRoboCharge) {
    return {{Heavens, world},
            {Stars, 90, {0, 0}, 1, 0.05f},
            {Planet, 0, {1.3f, 0.4f}, 0.34f, 0.15f},
            {Airship, 0, {-1.25f, 0.3f}, 0.3f, 0.3f, 0.02f},
            {Skyline, 0, {0, -0.62f}, 1.12f, 0.5f},
            {Skyline, 1, {0, -0.92f}, 1.15f, 0.8f}};
  }
  if (world == kLostYeti) {
    return {{Heavens, world},
            {Stars, 60, {0, 0}, 1, 0.05f},
            {Aurora, 0, {0, 0.42f}, 1, 0.12f, 0.015f, true, Blend::kAdditive, true},
            {Range, 0, {0, -0.62f}, 1, 0.3f},
            {Range, 1, {0, -0.86f}, 1.05f, 0.55f},
            {Snowfield, 0, {0, -0.86f}, 1, 0.85f}};
  }
  return {{Heavens, world},
          {Puff, 1, {-0.3f, 0.78f}, 0.26f, 0.1f, 0.006f},
          {Puff, 2, {1.5f, -0.12f}, 0.3f, 0.14f, 0.008f},
          {FarIsland, 1, {1.28f, 0.22f}, 0.24f, 0.2f},
          {FarIsland, 2, {-1.02f, 0.42f}, 0.14f, 0.2f},
          {FarIsland, 0, {-1.38f, -0.24f}, 0.3f, 0.28f},
          {Puff, 3, {-1.45f, 0.55f}, 0.5f, 0.36f, 0.012f},
          {Puff, 4, {0.95f, 0.62f}, 0.42f, 0.4f, 0.015f},
          {Balloon, 0, {1.5f, -0.48f}, 0.15f, 0.48f, 0.005f},
          {CloudBank, 0, {0, -0.72f}, 1, 0.6f, 0.008f, true},
          {CloudBank, 1, {0, -0.98f}, 1, 0.85f, 0.018f, true}};
}

}  // namespace art
