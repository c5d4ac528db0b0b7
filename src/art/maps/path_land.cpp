/*
 * Shapes one piece of the level map's land, which is repeated side by side along x. Heights, edges
 * and colours come from functions of x that repeat with the piece's width, so neighbouring pieces
 * meet without a step. BareLand comes first and gives the Diorama its height function; LayRoad and
 * LayStream then add to its solid and use that function to follow the ground. Road and ground both
 * take their course from the places of the buttons, through Stretch.
 */
#include "art/maps/path_land.h"

#include <cmath>

#include "art/maps/landmarks.h"
#include "art/worlds/palette.h"

namespace art {
namespace {

using engine::Color;
using engine::kPi;
using engine::kWhite;
using engine::Rgb;
using engine::Vec2;
using engine::Vec3;

// Multiples of the deck's 11 by 6 plates. Plates of 4 by 2 cells thus bend at the same points as
// the seams that cross the whole deck.
constexpr int kColumns = 44;
constexpr int kRows = 12;
constexpr float kBack = 7.5f;
constexpr float kMeanHeight = -2.5f;
constexpr float kStreamX = 0.25f;

struct Trim {
  Color verge;
  Color road;
  Color dots;
  Color water;
  Color bridge;
  float glow;
};

const Trim& TrimOf(int world) {
  static constexpr std::array<Trim, kWorldCount> kTrims{
      {{Rgb(0xD9A860), Rgb(0xFFE7B0), Rgb(0xE8B470), Rgb(0x2FB0F2), Rgb(0xC98A52), 0.3f},
       {Rgb(0x4DF3FF), Rgb(0x2B2A70), Rgb(0xFFC93C), Rgb(0xF050C8), Rgb(0xFFC93C), 1},
       {Rgb(0x7FB4F0), Rgb(0xB5E0FF), kWhite, Rgb(0x3FB8F0), Rgb(0xA8704A), 0.3f}}};
  return kTrims[world];
}

// A wave that fits into a piece that many times.
float Ripple(float x, int times, float phase = 0) {
  // `times` is a whole number, so the wave has the same value at both ends of a piece.
  return std::sin(x / kPieceWidth * 2 * kPi * times + phase);
}

// Continues the row of buttons over the neighbouring pieces. With four to a piece, index -1 is
// button 3 of the piece on the left; rounding down is what makes this work, as a plain integer
// division would give piece 0 and a negative index.
Vec2 ButtonPlace(int index) {
  const int count = std::ssize(kButtonPlaces);
  const int piece = static_cast<int>(std::floor(1.f * index / count));
  return kButtonPlaces[index - piece * count] + Vec2(piece * kPieceWidth, 0);
}

// Between which buttons `x` lies, and how far from the first to the second.
std::pair<int, float> Stretch(float x) {
  // The search goes to the right from button -2, so x must not lie left of that one. The places
  // have to be in ascending x. Exactly at a button the result is the stretch before it, with a
  // part of 1.
  int before = -2;
  while (ButtonPlace(before + 1).x < x) ++before;
  const float from = ButtonPlace(before).x;
  return {before, (x - from) / (ButtonPlace(before + 1).x - from)};
}

float GroundHeight(int world, float x, float z) {
  const auto [before, part] = Stretch(x);
  // The smoothstep holds the height level for the first and last 0.17 of a stretch, so a button
  // stands on flat ground and the slope lies in between.
  const float road = std::lerp(ButtonPlace(before).y, ButtonPlace(before + 1).y,
                               glm::smoothstep(0.17f, 0.83f, part)) -
                     kButtonLift;
  // Beyond 1.5 from the middle line the land eases towards the mean height, and from 6 on it stays
  // 0.6 of the way there. This evens out the front and back edges while the road keeps its climbs.
  const float level = std::lerp(road, kMeanHeight, 0.6f * glm::smoothstep(1.5f, 6.f, std::abs(z)));
  const float hills =
      world == kRoboCharge ? 0 : 0.7f + 0.55f * Ripple(x, 2, 2) + 0.2f * Ripple(x, 5);
  return level + hills * glm::smoothstep(4.f, kBack, z);
}

float FrontEdge(int world, float x) {
  return world == kRoboCharge ? -4.2f : -4.3f + 0.35f * Ripple(x, 2) + 0.2f * Ripple(x, 5, 1);
}

float XAt(float u) { return (u - 0.5f) * kPieceWidth; }

// The common grid of the surfaces: u goes along x and v from the front edge to the back. Shapes
// that take their points from here fit together at the edge.
Vec3 TopAt(int world, float u, float v) {
  const float x = XAt(u);
  const float z = std::lerp(FrontEdge(world, x), kBack, v);
  return {x, GroundHeight(world, x, z), z};
}

Model Meadow(int world) {
  const WorldPalette& palette = PaletteOf(world);
  return Surface(kColumns, kRows, [world](float u, float v) { return TopAt(world, u, v); })
      .Painted([&](Vec3 at, Vec3) {
        const float patch = Ripple(at.x, 4, at.z * 0.7f) * std::sin(at.z * 1.1f + Ripple(at.x, 3));
        // The weight grows towards the back and stays between 0 and 1: there it is 0.75, give or
        // take 0.22 for the patches.
        return Lerp(palette.ground, palette.ground_edge,
                    0.15f + 0.22f * patch + 0.6f * glm::smoothstep(3.f, kBack, at.z));
      });
}

Model Deck() {
  constexpr int kAcross = 11;
  constexpr int kDeep = 6;
  constexpr float kSeam = 0.022f;
  const WorldPalette& palette = PaletteOf(kRoboCharge);
  // Measured in plates, not units: `from` and `size` count cells of the deck, so {1, 1} is one
  // plate.
  const auto patch = [](int columns, int rows, Vec2 from, Vec2 size, float lift) {
    return Surface(columns, rows, [=](float u, float v) {
      const Vec2 at = (from + Vec2(u, v) * size) / Vec2(kAcross, kDeep);
      return TopAt(kRoboCharge, at.x, at.y) + engine::kUp * lift;
    });
  };
  Model deck;
  Model seams;
  for (int i = 0; i < kAcross; ++i) {
    // Each seam is at a plate's left side. The right end gets none, since the next piece starts
    // with its own. The lift of 0.02 keeps the seams out of the plates' plane.
    seams += patch(1, kRows, {i, 0}, {kSeam, kDeep}, 0.02f);
    for (int j = 0; j < kDeep; ++j) {
      const float shade = 0.35f + 0.3f * Scatter(i * kDeep + j) + 0.09f * j;
      deck += patch(4, 2, {i, j}, {1, 1}, 0).Colored(Lerp(palette.ground, palette.soil, shade));
    }
  }
  for (int j = 1; j <= kDeep; ++j) seams += patch(kColumns, 1, {0, j}, {kAcross, 2 * kSeam}, 0.02f);
  return deck + seams.Colored(Rgb(0x49B4F0)).Glowing();
}

// A band along the front edge. `offset` gives the way from the edge for an x and a row, from 0 at
// the band's foot to 1 at its top.
Model Skirt(int world, int columns, int rows, const std::function<Vec3(float, float)>& offset) {
  return Surface(columns, rows,
                 [&](float u, float v) { return TopAt(world, u, 0) + offset(XAt(u), v); });
}

Model Cliff(int world) {
  const WorldPalette& palette = PaletteOf(world);
  // The lip bulges forward and curls back under itself. It has 88 columns because its finest
  // ripple repeats 11 times, which leaves eight columns to a wave.
  const Model lip = Skirt(world, 2 * kColumns, 2, [](float x, float v) {
    const float down = 1 - v;
    // It starts a little over the meadow, which leaves no crack between the two.
    return Vec3(0, 0.03f - down * down * (0.7f + 0.16f * Ripple(x, 11) + 0.08f * Ripple(x, 7)),
                0.1f - 0.45f * std::sin(down * 2.2f));
  });
  // The rock starts at -0.2 and behind the edge, where the lip hides the joint. The bumps are
  // multiplied by `down`, so this top line stays even while the foot, nearly seven units below, is
  // rough.
  const Model rock = Skirt(world, kColumns / 2, 3, [](float x, float v) {
    const float down = 1 - v;
    const float bump = Ripple(x, 9, v * 7) * 0.6f + Ripple(x, 4, v * 3) * 0.4f;
    return Vec3(0, -0.2f - down * (6.6f + 1.1f * bump), 0.1f + down * (0.9f * down + 0.55f * bump));
  });
  return lip.Colored(palette.ground_edge).Glowing(0.3f) +
         rock.Faceted().Gradient(palette.soil_deep, palette.soil).Glowing(0.3f);
}

Model HullSide() {
  const WorldPalette& palette = PaletteOf(kRoboCharge);
  // `top` and `bottom` are depths below the edge, and `out` is how far the foot leans to the
  // front. The last band has a negative one and so slopes back under the hull.
  const auto band = [](float top, float bottom, float out) {
    return Skirt(kRoboCharge, kColumns, 1, [=](float, float v) {
      return Vec3(0, -std::lerp(bottom, top, v), -out * (1 - v));
    });
  };
  Model side = band(0, 0.55f, 0.15f).Colored(palette.ground_edge) +
               band(0.55f, 0.72f, 0).Colored(palette.accent).Glowing() +
               band(0.72f, 5.4f, -0.5f).Gradient(palette.soil_deep, palette.soil);
  for (int i = 0; i < 11; ++i) {
    side += Flat(Rectangle(0.9f, 0.14f))
                .Colored(i % 3 ? palette.ground_edge : Rgb(0xFF7AD9))
                .Glowing()
                .At(TopAt(kRoboCharge, (i + 0.5f) / 11, 0) - Vec3(0, 1.15f, 0));
  }
  return side;
}

Model Bridge(Color color) {
  Model bridge;
  // Seven planks make an arch: the middle one is at 0.38 and the outer ones at 0.155, each tilted
  // along the curve. They are 0.32 long and 0.34 apart, which leaves narrow gaps.
  for (int plank = -3; plank <= 3; ++plank) {
    bridge += Box({0.32f, 0.14f, 1.9f}, 0.04f)
                  .Colored(Lerp(color, kWhite, plank % 2 ? 0.05f : 0.2f))
                  .Turned(0, 0, -7.f * plank)
                  .At(0.34f * plank, 0.38f - 0.025f * plank * plank, 0);
  }
  return bridge;
}

}  // namespace

float RoadZ(float x) {
  constexpr float kSwing = 1.35f;
  const auto [before, part] = Stretch(x);
  // The sine is zero at each button, so the road passes under it at z = 0 and swings to the back
  // and the front in turn between them. It repeats after two buttons; a piece therefore needs an
  // even number of them for the road to meet at the seam.
  return kSwing * std::sin((before + part) * kPi);
}

Diorama BareLand(int world) {
  Diorama land([world](float x, float z) { return GroundHeight(world, x, z); });
  land.solid = world == kRoboCharge ? Deck() + HullSide() : Meadow(world) + Cliff(world);
  return land;
}

void LayRoad(Diorama& land, int world, float from, float to) {
  const Trim& trim = TrimOf(world);
  const auto ribbon = [&](float width, float lift) {
    return Surface(std::lround((to - from) * 2.5f), 1, [&](float u, float v) {
      const float x = std::lerp(from, to, u);
      // The direction comes from points on both sides of x, even beyond the ends. Two pieces thus
      // get the same direction where they meet, and their road edges line up.
      const Vec2 along = glm::normalize(Vec2(0.2f, RoadZ(x + 0.1f) - RoadZ(x - 0.1f)));
      const Vec2 at = Vec2(x, RoadZ(x)) + LeftOf(along) * (v - 0.5f) * width;
      return land.On(at.x, at.y) + engine::kUp * lift;
    });
  };
  // The verge is 0.3 wider than the road and lies lower, so 0.15 of it shows on each side.
  land.solid += ribbon(1.85f, 0.06f).Colored(trim.verge).Glowing(trim.glow) +
                ribbon(1.55f, 0.1f).Colored(trim.road).Glowing(0.3f);
  // Dots are one unit apart and start half a unit in. If the length is a whole number, the last is
  // half a unit from the end and the spacing continues in the next piece.
  for (float x = from + 0.5f; x < to; ++x) {
    const Model dot = Laid(Flat(Circle(0.17f, 8))).At(x, 0.17f, RoadZ(x));
    land.solid += land.Draped(dot).Colored(trim.dots).Glowing(trim.glow);
  }
}

void LayStream(Diorama& land, int world) {
  constexpr float kSource = 3.2f;
  constexpr float kDrop = 8;
  const Trim& trim = TrimOf(world);
  const float edge = FrontEdge(world, kStreamX);
  const auto water = [&](float width, float shift, float lift) {
    const auto across = [=](float u) { return kStreamX + shift + (u - 0.5f) * width; };
    const Vec3 up = engine::kUp * lift;
    return Surface(1, 10,
                   [&](float u, float v) {
                     // The bend is zero at both ends, so the stream meets the fall at the edge and
                     // the pond at its source.
                     return land.On(across(u) + 0.3f * std::sin(v * 2 * kPi),
                                    std::lerp(edge, kSource, v)) +
                            up;
                   }) +
           Surface(1, 6, [&](float u, float v) {
             // The fall shoots forward first and drops later: halfway it is 1 unit down but has
             // 0.7 of its reach. The absolute value keeps the root from a negative number through
             // rounding. A higher layer reaches further, so the water stays in front of its foam.
             const float down = std::abs(1 - v);
             return land.On(across(u), edge) + up -
                    Vec3(0, kDrop * down * down * down, (1.1f + 3 * lift) * std::sqrt(down));
           });
  };
  const Color foam = Lerp(trim.water, kWhite, 0.7f);
  // Both layers lie higher than the road's 0.1, so the stream runs across it and the bridge takes
  // over. The foam is wider and lower, which leaves 0.15 of it as a border on each side.
  land.solid +=
      (water(1.5f, 0, 0.14f).Colored(foam) + water(1.2f, 0, 0.17f).Colored(trim.water) +
       (water(0.07f, -0.25f, 0.19f) + water(0.05f, 0.3f, 0.19f)).Colored(foam))
          .Glowing(0.85f) +
      land.Draped(
          Pond(foam, trim.water).Scaled(1.5f, 0.5f, 1.35f).At(kStreamX, 0.17f, kSource + 0.3f));
  // RoadZ gives the crossing, so the bridge is on the road whether or not that has been laid yet.
  land.Put(Bridge(trim.bridge), kStreamX, RoadZ(kStreamX), 1.1f);
}

}  // namespace art
