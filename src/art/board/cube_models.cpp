/*
 * Builds the cubes' bodies out of stacked outlines: a trunk, a cap that closes it at kTop, and
 * flat patterns laid on the top or stood against the sides. NormalCube and DryCube choose a
 * builder and colours by world, while the breakable cube is a set of separate chunks around a dark
 * core. The builders keep no state; irregular sizes come from Scatter, on seeds made from the
 * arguments.
 */
#include "art/board/cube_models.h"

#include <array>
#include <cmath>

#include "art/kit/shapes.h"
#include "art/worlds/palette.h"

namespace art {
namespace {

using engine::Color;
using engine::kWhite;
using engine::Rgb;
using engine::Vec2;
using engine::Vec3;

constexpr float kTop = 0.5f;
// On cells one unit wide this leaves a gap of 0.06 between neighbours.
constexpr float kWidth = 0.94f;

Outline Footprint(int corner_steps) {
  return Rounded(Rectangle(kWidth, kWidth), 0.13f, corner_steps);
}

// Something flat, lying on the cube's top.
Model OnTop(const Model& flat, float x = 0, float z = 0, int layer = 1) {
  // Each layer is 0.002 higher, so layer 1 lies at 0.502 and layer 3 at 0.506. Patterns that
  // overlap need different layers, or they would flicker against each other.
  return Laid(flat).At(x, kTop + 0.002f * layer, z);
}

// Darkest right under the cap, which shades it, and at the very bottom.
Model Trunk(Color light, Color deep) {
  // The pairs are an offset from the footprint and a height. The trunk ends at 0.36, inside the
  // cap, whose hem is between 0.28 and 0.34, so its upper face is never seen and can go.
  return Stack(Footprint(2), {{-0.1f, -0.42f}, {-0.035f, -0.34f}, {-0.03f, 0.1f}, {-0.03f, 0.36f}})
      .WithoutSide(engine::kUp)
      .Painted([&](Vec3 at, Vec3) {
        // The blend is 0 at y = 0.1, about 0.95 at the foot, -0.42, and a fixed 0.85 under the
        // cap.
        return Lerp(light, deep, at.y > 0.3f ? 0.85f : (0.1f - at.y) / 0.55f);
      });
}

// A soft lid. Its top is lightest at the far left, as a cushion's would be.
Model Cap(Color top, Color edge, float hem) {
  return Stack(Footprint(3), {{0, hem}, {0, 0.41f}, {-0.024f, 0.474f}, {-0.085f, kTop}})
      .Painted([&](Vec3 at, Vec3) {
        const Color sheen = Lerp(top, kWhite, 0.07f + 0.1f * (at.x + at.z));
        // With a hem at 0.3, the blend towards the top colour is 0 at the hem, 0.22 at 0.41 and
        // 0.65 at 0.474; only the top face gets the sheen.
        return at.y > 0.49f ? sheen : Lerp(edge, top, at.y > 0.45f ? 0.65f : (at.y - hem) * 2);
      });
}

// `pattern`, which is flat and faces -z, on the three sides that a camera over -x can see.
Model OnSides(const Model& pattern, float distance) {
  // Moved out before turning, so that the turns swing the pattern around the cube's centre.
  const Model side = pattern.At(0, 0, -distance);
  return side + side.Turned(0, 90) + side.Turned(0, 180);
}

// Tongues of grass or snow that hang over the edge.
Model Drips(Color color, float hem, int seed) {
  constexpr int kCount = 3;
  constexpr float kSpan = 0.72f;
  Model drips;
  for (int i = 0; i < kCount; ++i) {
    // Half a tongue's width, 0.12: the three are centred on -0.24, 0 and 0.24 and just touch.
    const float r = kSpan / kCount / 2;
    // Multiplying the seed by kCount keeps the tongues of different seeds apart: seed 1 uses 3 to
    // 5, seed 2 uses 6 to 8.
    const float depth = 0.06f + 0.08f * Scatter(seed * kCount + i);
    drips += Flat(Symmetric({{r, 0}, {r * 0.75f, -depth * 0.65f}, {r * 0.28f, -depth}}))
                 .At((i - 1) * 2 * r, hem, 0);
  }
  return OnSides(drips.Colored(color), kWidth / 2);
}

Model Pebbles(Color color, int seed) {
  Model pebbles;
  for (int i = 0; i < 2; ++i) {
    pebbles +=
        Flat(Circle(0.035f + 0.025f * Scatter(seed + i), 6))
            .Scaled(1.4f, 1, 1)
            .At((i - 0.5f) * 0.4f + 0.1f * Scatter(seed + 5), -0.2f * Scatter(seed * 2 + i), 0);
  }
  // The trunk's wall is 0.03 inside the footprint, at 0.44, so 0.443 puts the pebbles just in
  // front of it. The lamps and glints use the same distance.
  return OnSides(pebbles.Colored(color), kWidth / 2 - 0.027f);
}

// `trimming` must be 0 to 2, as it indexes the trimmings below; it also seeds the drips and
// pebbles.
Model GrassCube(const WorldPalette& palette, Color top, int trimming) {
  constexpr float kHem = 0.3f;
  const Model blade = Flat({{-0.022f, 0}, {0, 0.1f}, {0.022f, 0}});
  const Model tuft = (blade + blade.Scaled(0.8f).Turned(0, 0, 35).At(-0.02f, 0, 0).Paired())
                         .Turned(0, 0, -90)
                         .Colored(Lerp(top, palette.ground_edge, 0.75f));
  // Flat shapes face -z, so the shift of -0.002 brings the yellow centre in front of the petals.
  const Model daisy = Flat(Rounded(Star(5, 0.075f, 0.035f), 0.02f, 1)) +
                      Flat(Circle(0.022f, 6)).Colored(Rgb(0xFFC531)).At(0, 0, -0.002f);
  const std::array trimmings{OnTop(tuft, -0.3f, 0.25f) + OnTop(tuft, 0.2f, -0.27f),
                             OnTop(daisy, 0.28f, 0.28f) + OnTop(tuft, -0.32f, -0.2f),
                             OnTop(tuft, 0.18f, 0.22f)};
  return Trunk(palette.soil, palette.soil_deep) + Cap(top, palette.ground_edge, kHem) +
         Drips(palette.ground_edge, kHem, trimming) + Pebbles(Rgb(0xEDB57A), trimming) +
         trimmings[trimming];
}

Model Rivets(Color color) {
  // Layer 3 keeps the rivets above the panel and its border, whose corners they overlap.
  return OnTop(Flat(Circle(0.028f, 6)).Colored(color), 0.335f, 0.335f, 3).Ringed(4);
}

Model SteelCube(const WorldPalette& palette, Color top, int trimming) {
  // Stands 0.015 out from the trunk's wall, and its open top at 0.34 is hidden behind the cap's
  // hem at 0.33.
  const Model seam = Stack(Footprint(2), {{-0.015f, 0.22f}, {-0.015f, 0.34f}})
                         .WithoutSide(engine::kUp)
                         .Gradient(Rgb(0x2AA8FF), palette.accent)
                         .Glowing();
  const Outline panel = Rounded(Rectangle(0.6f, 0.6f), 0.09f, 1);
  Model lamps;
  for (int i = 0; i < 3; ++i) {
    // Just one lamp of the three is pink, and `trimming` says which.
    const Color color = i == trimming ? Rgb(0xFF6BD6) : Rgb(0x272A6E);
    lamps += Flat(Rectangle(0.13f, 0.07f)).Colored(color).Glowing().At((i - 1) * 0.2f, -0.04f, 0);
  }
  return Trunk(palette.soil, palette.soil_deep) + seam + Cap(top, palette.ground_edge, 0.33f) +
         OnTop(Flat(Grown(panel, 0.018f)).Colored(Lerp(top, palette.ground_edge, 0.6f))) +
         OnTop(Flat(panel).Colored(Lerp(top, kWhite, 0.2f)), 0, 0, 2) +
         Rivets(palette.ground_edge) + OnSides(lamps, kWidth / 2 - 0.027f);
}

Model SnowCube(const WorldPalette& palette, Color top, int trimming) {
  constexpr float kHem = 0.28f;
  constexpr Color kHemOfSnow = Rgb(0xD2E3FC);
  const Model glint = Flat({{-0.1f, -0.24f}, {0.06f, 0.08f}, {0.16f, 0.08f}, {0, -0.24f}});
  const Model glints = (glint + glint.Scaled(0.6f).At(0.17f, -0.04f, 0))
                           .Gradient(Lerp(palette.soil, palette.soil_deep, 0.55f), Rgb(0xB5F0FF))
                           .At(0.12f * trimming - 0.2f, 0, 0);
  const Model flake = Flat(Star(6, 0.07f, 0.025f)).Colored(Rgb(0xAFCBF5));
  const Model dimple = Flat(Circle(0.025f, 6)).Colored(Rgb(0xB9D1F5));
  const std::array trimmings{OnTop(dimple, -0.28f, 0.26f) + OnTop(dimple, -0.2f, 0.31f),
                             OnTop(flake, 0.27f, -0.26f), OnTop(dimple, 0.24f, 0.25f)};
  // The 4 added to the drips' seed gives snow other tongues than grass, which uses seeds 0 to 2.
  return Trunk(palette.soil, palette.soil_deep).Glowing(0.35f) + Cap(top, kHemOfSnow, kHem) +
         Drips(kHemOfSnow, kHem, trimming + 4) +
         OnSides(glints.Glowing(0.35f), kWidth / 2 - 0.027f) + trimmings[trimming];
}

// Bare ground with stones in it, where nothing can be put.
Model StonyCube(Color top, Color edge, Color deep, Color stone) {
  Model cube = Trunk(edge, deep) + Cap(top, edge, 0.34f);
  // x and z place a stone, and y is its size, not a height. The size also sets the turn: 0.13
  // gives 117 degrees.
  constexpr std::array<Vec3, 5> kStones{{{0.2f, 0.13f, 0.17f},
                                         {-0.17f, 0.1f, -0.2f},
                                         {-0.22f, 0.07f, 0.22f},
                                         {0.23f, 0.06f, -0.22f},
                                         {0, 0.045f, 0}}};
  for (const Vec3 spot : kStones) {
    cube += Dome(spot.y, 7)
                .Scaled(1, 0.6f, 1.2f)
                .Gradient(Lerp(stone, deep, 0.8f), stone)
                .Turned(0, spot.y * 900)
                .At(spot.x, kTop, spot.z);
  }
  return cube;
}

Model HazardCube() {
  constexpr float kReach = 0.36f;
  const Color yellow = PaletteOf(kRoboCharge).second_accent;
  Model cube = Trunk(Rgb(0x6468A8), Rgb(0x2E2D6B)) + Cap(Rgb(0x3F4278), Rgb(0x5A5E9E), 0.33f);
  // Stripes from corner to corner: each is where `from` < x + z < `to` within the square.
  for (const Vec2 band : {Vec2(0.12f, 0.34f), Vec2(0.54f, 0.719f)}) {
    // For the band from 0.12 to 0.34 the first corner is (-0.24, 0.36), whose sum is 0.12. The
    // other band stops at 0.719 because at 0.72, the square's own corner, two of the points would
    // coincide.
    const Model stripe = Flat({{band.x - kReach, kReach},
                               {band.y - kReach, kReach},
                               {kReach, band.y - kReach},
                               {kReach, band.x - kReach}});
    cube += OnTop(stripe.Colored(yellow)).Ringed(2);
  }
  return cube;
}

}  // namespace

// `world` must be 0 to 2, in the order of the builders, and `variant` below kCubeVariants. Variant
// 5 is the darker shade, 5 % 2 = 1, with trimming 5 / 2 = 2.
Model NormalCube(int world, int variant) {
  constexpr std::array kBuilders{GrassCube, SteelCube, SnowCube};
  constexpr std::array kDarkening{0.3f, 0.3f, 0.33f};
  const WorldPalette& palette = PaletteOf(world);
  const Color top = Lerp(palette.ground, palette.ground_edge, kDarkening[world] * (variant % 2));
  return kBuilders[world](palette, top, variant / 2);
}

// A world that is neither of the two tested gets the sandy colours.
Model DryCube(int world) {
  if (world == kRoboCharge) return HazardCube();
  if (world == kLostYeti)
    return StonyCube(Rgb(0x7C86B4), Rgb(0x626A9E), Rgb(0x383C73), Rgb(0xC0C8E6));
  return StonyCube(Rgb(0xF7D98B), Rgb(0xE3B466), Rgb(0xA8703F), Rgb(0xCDBFB0));
}

Model BreakableChunk(int index) {
  constexpr float e = kWidth / 2 + 0.015f;
  // The three inner corners are shared by neighbouring outlines, so the pieces tile the square;
  // moving one here moves it in every piece that meets there.
  const Vec2 a(-0.12f, 0.14f);
  const Vec2 b(0.16f, 0.04f);
  const Vec2 c(-0.03f, -0.15f);
  const std::array<Outline, kBreakableChunks> chunks{{
      {{-e, e}, {-0.02f, e}, a, {-e, 0.04f}},
      {{-0.02f, e}, {e, e}, {e, 0.17f}, b, a},
      {{e, 0.17f}, {e, -e}, {0.13f, -e}, c, b},
      {{0.13f, -e}, {-e, -e}, {-e, 0.04f}, a, c},
      {a, b, c},
  }};
  // The uneven heights depend on the index alone, so the pieces of the falling cube match those of
  // the whole one.
  const float top = kTop - 0.03f * Scatter(index + 2);
  const float bottom = -0.15f - 0.25f * Scatter(index);
  const Color face = Lerp(Rgb(0xF5936B), Rgb(0xFFB088), Scatter(index + 7));
  // Each outline shrinks by 0.022, which opens cracks of 0.044 between pieces.
  return Stack(Rounded(Grown(chunks[index], -0.022f), 0.05f, 1),
               {{-0.02f, bottom}, {0, bottom + 0.1f}, {0, top - 0.04f}, {-0.03f, top}})
      .Painted([&](Vec3 at, Vec3) {
        return at.y > top - 0.01f ? face : Lerp(Rgb(0x7E3348), Rgb(0xD9664F), at.y + 0.5f);
      });
}

Model BreakableCube() {
  // The core spans y from -0.11 to 0.39, below the pieces' tops, and shows dark through the
  // cracks.
  Model cube = Box({0.8f, 0.5f, 0.8f}, 0.02f).Colored(Rgb(0x4A1F35)).At(0, 0.14f, 0);
  for (int i = 0; i < kBreakableChunks; ++i) cube += BreakableChunk(i);
  return cube;
}

}  // namespace art
