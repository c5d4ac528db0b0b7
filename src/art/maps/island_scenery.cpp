/*
 * Builds the islands of the worlds as Dioramas, with the ground at y = 0 and the front towards -z.
 * IslandOf makes the bare land first and then has the world's dressing function add to it. Props
 * that go through Put are sunk a little and may cast a shadow, while what is added straight to
 * `solid` stays exactly where it is placed and casts none. The locked island is made from the
 * finished one, and the teaser shares the same turf and rock.
 */
#include "art/maps/island_scenery.h"

#include <cmath>

#include "art/maps/landmarks.h"
#include "art/worlds/palette.h"
#include "art/worlds/props.h"

namespace art {
namespace {

using engine::Color;
using engine::kWhite;
using engine::Rgb;
using engine::Vec3;

constexpr float kR = kIslandRadius;

// Grass or snow, with a rim that drips over the edge.
Model Turf(Color top, Color edge, int sides) {
  const auto drip = [sides](Vec3 at) {
    // One wave for every four faces: 12 drips around 48 sides, 3 around 12.
    const float wave = std::cos(std::atan2(at.z, at.x) * sides / 4);
    // Only the two lowest rings move, by up to 0.1 either way, so the upper rim stays level.
    return Vec3(at.x, at.y < -0.2f ? at.y - 0.1f * wave : at.y, at.z);
  };
  return Lathe({{kR - 0.3f, -0.5f},
                {kR + 0.04f, -0.42f},
                {kR + 0.1f, -0.18f},
                {kR - 0.05f, -0.03f},
                {kR - 0.4f, 0},
                {0, 0}},
               sides)
      .Warped(drip)
      .Painted([&](Vec3 at, Vec3) { return Lerp(top, edge, -at.y * 3); });
}

// A rough spike that hangs from y = 0, a unit in radius and a unit deep.
Model Crag(Color top, Color tip, int sides) {
  const auto roughen = [](Vec3 at) {
    const float bump = std::sin(at.x * 9 + at.y * 14) * std::cos(at.z * 7 - at.y * 5);
    // The factor y * (1 + y) is 0 at the rim and at the tip, so only the sides bulge, by at most
    // 12.5% halfway down. The rim also keeps its y of 0 and still fits under the turf.
    return at * Vec3(1 + 0.5f * bump * at.y * (1 + at.y), 1 + 0.12f * bump, 1);
  };
  return Lathe({{0, -1}, {0.3f, -0.8f}, {0.62f, -0.56f}, {0.9f, -0.3f}, {1, 0}}, sides)
      .Warped(roughen)
      .Faceted()
      .Gradient(tip, top)
      .Glowing(0.3f);
}

// The open top of each spike is tucked up behind the turf's edge: the big one is 0.2 narrower than
// the widest part of the rim and starts at about the same depth.
Model Underside(Color top, Color tip) {
  const Model spur = Crag(top, tip, 6);
  return Crag(top, tip, 14).Scaled(kR - 0.1f, 3.5f, kR - 0.1f).At(0, -0.2f, 0) +
         spur.Scaled(1, 2.3f, 1).At(-1.8f, -0.35f, -0.75f) +
         spur.Scaled(0.9f, 1.9f, 0.9f).At(1.95f, -0.35f, -0.6f) +
         spur.Scaled(0.9f, 2.1f, 0.9f).At(0.3f, -0.35f, -1.95f);
}

// Dividing by kR brings the turf to a radius of about 1, so callers can scale the islet as a unit
// shape. The rock, at 0.95, stays just inside it.
Model Islet(Color top, Color edge, Color soil, Color deep) {
  return Turf(top, edge, 12).Scaled(1 / kR, 0.7f, 1 / kR) +
         Crag(soil, deep, 6).Scaled(0.95f, 1.5f, 0.95f).At(0, -0.2f, 0);
}

Model SteppingStones(Color color) {
  Model stones;
  for (int i = 0; i < 4; ++i) {
    // They wind from z = -0.65 near the middle to -2.45 towards the front edge, and stand 0.05
    // above the ground.
    stones += Lathe({{0.3f, 0}, {0.25f, 0.05f}, {0, 0.05f}}, 8)
                  .Scaled(1.15f, 1, 0.85f)
                  .At(-0.3f - 0.3f * std::sin(i * 1.1f), 0, -0.65f - 0.6f * i);
  }
  return stones.Colored(color);
}

// Over the front edge, and down.
Model Waterfall(float x) {
  const float edge = -std::sqrt(kR * kR - x * x) - 0.2f;
  const auto stream = [&](float width, float shift, float lift, float length) {
    return Surface(1, 8, [=](float u, float v) {
      // Never from 0: the normals are taken a little beyond the rim, where there is no root.
      const float run = std::lerp(length, 0.02f, v);
      // The water stays level for the first 0.3 and then falls with the square of the rest. At run
      // = 1 that is 4.6 * 0.49 = 2.25 down, where the cloud hides its foot.
      const float over = std::max(run - 0.3f, 0.f);
      return Vec3(x + shift + (u - 0.5f) * width, 0.07f + lift - 4.6f * over * over,
                  edge - lift + 1.1f - 1.9f * std::sqrt(run) * (1 - 0.12f * run));
    });
  };
  // The two thin white streaks are lifted by 0.02 and brought forward as much, so that they lie in
  // front of the main stream and not within it.
  return (stream(0.62f, 0, 0, 1).Gradient(Rgb(0xD8F6FF), Rgb(0x4CC4F7)) +
          stream(0.06f, -0.14f, 0.02f, 0.85f) + stream(0.05f, 0.12f, 0.02f, 0.7f))
             .Glowing(0.9f) +
         Cloud(2).Scaled(0.6f).At(x, -2.1f, edge - 0.65f);
}

void DressVilla(Diorama& island) {
  // The waterfall's x is close to the pond's, so that the water seems to run out of it.
  island.solid += Rainbow().Scaled(3.3f).At(0, -0.1f, 1.7f) +
                  Cloud(3).Scaled(0.7f).At(3, -0.1f, 1.5f).Paired() +
                  SteppingStones(Rgb(0xFFE9BE)) +
                  Pond(Rgb(0xF5DFAE), Rgb(0x2FB0F2)).Scaled(0.9f, 1, 0.72f).At(1.35f, 0, -1.35f) +
                  Waterfall(1.45f);
  island.Put(Cottage().Turned(0, -16), -0.35f, 0.45f, 2.5f, 0.62f);
  PutWindmill(island, 1.75f, 0.95f, 2.3f);
  island.Put(RoundTree(1), -2.05f, 1.1f, 2.2f, 0.36f);
  island.Put(BlossomTree(2), -2.3f, -0.45f, 1.65f, 0.36f);
  island.Put(RoundTree(5), 2.55f, -0.3f, 1.1f, 0.36f);
  island.Put(Fence(4).Turned(0, 38), -1.8f, -2.05f, 1.5f);
  island.Put(Mushroom(), 0.45f, -2.45f, 1.4f);
  island.Put(Flower(1), -1.5f, -1.2f, 1.7f);
  island.Put(Flower(4), 0.45f, -0.9f, 1.5f);
  island.Put(Flower(7), -1.1f, -2.55f, 1.5f);
}

// Each part of the body starts at the point where the one below ended, so the colours change
// without a gap. The deck closes it at y = 0, level with the turf of the other islands.
Model Hull() {
  const WorldPalette& palette = PaletteOf(kRoboCharge);
  const Model jet =
      Lathe({{0.34f, -0.55f}, {0.42f, -0.4f}, {0.3f, 0.2f}}, 8).Colored(palette.ground_edge) +
      Lathe({{0, -1.5f}, {0.24f, -0.85f}, {0.28f, -0.5f}}, 8)
          .Gradient(Rgb(0x4D9BFF), Rgb(0xD5FFFF))
          .Glowing();
  const auto ring = [&](float radius, float y, Color light) {
    return Lathe({{radius - 0.04f, y - 0.06f}, {radius, y + 0.06f}}, 12).Colored(light).Glowing();
  };
  Model hull =
      Lathe({{0.6f, -2.3f}, {1.5f, -2}, {1.75f, -1.45f}, {2.6f, -1.2f}, {kR - 0.1f, -0.5f}}, 12)
          .Faceted()
          .Gradient(palette.soil_deep, Rgb(0x6470C8))
          .Glowing(0.3f) +
      Lathe({{kR - 0.1f, -0.5f}, {kR + 0.12f, -0.45f}, {kR + 0.12f, -0.1f}, {kR, 0}}, 12)
          .Faceted()
          .Colored(palette.ground_edge) +
      Lathe({{kR, 0}, {0, 0}}, 12).Colored(palette.ground) +
      ring(kR + 0.18f, -0.27f, palette.accent) + ring(2.76f, -1.08f, Rgb(0xFF7AD9)) +
      jet.Scaled(1.3f).At(0, -2.2f, 0) + jet.At(1.9f, -1.4f, -0.9f).Paired();
  // Raised by 0.015 so that the lines do not flicker against the deck. The ring runs inwards, as
  // the deck's profile does, and so faces up like it.
  const Model seam = Laid(Flat(Rectangle(0.05f, 1.5f))).At(0, 0.015f, 2.3f).Ringed(6) +
                     Lathe({{1.6f, 0.015f}, {1.53f, 0.015f}}, 12);
  return hull + seam.Colored(Rgb(0x22C8F0)).Glowing();
}

void DressRobo(Diorama& island) {
  // The pad is centred on its middle and sunk by 0.03, which puts its top at 0.2 - 0.03 = 0.17.
  // The battery is set at 0.16, a touch lower, so that no gap shows.
  island.Put(Cylinder(1.1f, 0.4f, 0.08f).Colored(Rgb(0x4F5BA8)), -0.1f, 0.2f, 1, 1.4f);
  island.solid += Battery().Scaled(2.6f).At(-0.1f, 0.16f, 0.2f);
  island.Put(Skyscraper(2), -1.45f, 1.9f, 2.3f);
  island.Put(Skyscraper(3), -2.25f, 0.7f, 1.9f, 0.4f);
  island.Put(Skyscraper(1), 1.3f, 2, 2.4f);
  PutFactory(island, 1.95f, 0.1f, 1.45f);
  island.Put(Dish(), 1.45f, -1.75f, 1.3f, 0.3f);
  island.Put(Pylon(1), -2.15f, -1.25f, 1.5f, 0.3f);
  island.Put(Crate().Turned(0, 20), 0.5f, -2.4f, 1.4f, 0.3f);
}

void DressYeti(Diorama& island) {
  for (int i = 0; i < 11; ++i) {
    // Turned over to hang with the tip down, and moved out to the front rim before being swung
    // about the centre. The eleven steps of 18 degrees go from -90 to 90, so only the front half
    // has icicles.
    island.solid += Cone(0.13f, 0.5f + 0.7f * Scatter(i), 5)
                        .Scaled(1, -1, 1)
                        .Gradient(Rgb(0x9FE6FF), kWhite)
                        .Glowing(0.5f)
                        .At(0, -0.4f, 0.08f - kR)
                        .Turned(0, 18.f * (i - 5));
  }
  island.solid += SteppingStones(Rgb(0xA9DDFB)) +
                  Pond(kWhite, Rgb(0x58C6F5)).Scaled(0.8f, 1, 0.6f).At(1.1f, 0, -1.75f);
  island.Put(Mountain(1), 0.75f, 1.2f, 3.4f);
  island.Put(Mountain(4), -1.1f, 1.45f, 2.5f);
  island.Put(Igloo().Turned(0, -14), -0.45f, 0, 2.3f, 0.7f);
  island.Put(SnowyPine(1), -2.3f, 0.3f, 2, 0.36f);
  island.Put(SnowyPine(2), 2.4f, 0.2f, 1.8f, 0.36f);
  island.Put(SnowyPine(3), -2.25f, -1.15f, 1.2f, 0.36f);
  island.Put(Snowman(), 1.55f, -0.65f, 1.35f, 0.36f);
  island.Put(Campfire(), -1.55f, -1.9f, 1.2f);
  island.Put(Crystals(1), 2.25f, -1.5f, 2);
}

}  // namespace

Diorama IslandOf(int world) {
  const WorldPalette& palette = PaletteOf(world);
  Diorama island;
  if (world == kRoboCharge) {
    island.solid = Hull();
    DressRobo(island);
  } else {
    // This replaces `solid`, so it has to come before the dressing, which adds to it.
    island.solid =
        Turf(palette.ground, palette.ground_edge, 48) + Underside(palette.soil, palette.soil_deep);
    (world == kDreamVilla ? DressVilla : DressYeti)(island);
  }
  return island;
}

Diorama LockedIslandOf(int world) {
  Diorama island = IslandOf(world);
  // Taking the wheels out of the list and into the solid makes them stand still. It must happen
  // before the wash, or they would keep their full colours.
  for (const Diorama::Wheel& wheel : std::exchange(island.wheels, {})) {
    island.solid += wheel.make().Scaled(wheel.scale).At(wheel.position);
  }
  island.solid = island.solid.Washed(Rgb(0x8C8CC4), 0.5f).Glowing(0.1f);
  return island;
}

// The argument is there only to fit what AddDiorama takes.
Diorama TeaserIsland(int /*variant*/) {
  // At 1.04 the ribbon stands out by 0.02 on each side of the unit box.
  const Model ribbon = Box({0.2f, 1.04f, 1.04f}, 0.03f).Ringed(4) +
                       Torus(0.2f, 0.07f, 10, 5).Turned(90, 0).At(0.2f, 0.68f, 0).Paired();
  const Model present = Box(Vec3(1), 0.08f, 2).Gradient(Rgb(0xE8468F), Rgb(0xFF86C4)) +
                        ribbon.Colored(Rgb(0xFFD84A)).Glowing(0.3f);
  Diorama island;
  island.solid = Turf(Rgb(0xFFE08F), Rgb(0xF5B45C), 48) + Underside(Rgb(0xB48AF5), Rgb(0x6242C2));
  // Raised by half its size first, so that it stands on its base and not on its middle.
  island.Put(present.At(0, 0.5f, 0).Turned(0, 28), 0, 0.2f, 2.3f, 0.95f);
  island.Put(BlossomTree(3), -2.2f, 0.6f, 1.8f, 0.36f);
  island.Put(Balloons(), 2.2f, 0.3f, 2.4f, 0.2f);
  island.Put(Crystals(2), -1.7f, -1.7f, 2.4f);
  island.Put(Crystals(5), 1.6f, -1.8f, 1.8f);
  return island;
}

// One shape at two sizes, placed on either side of the island and below its ground.
Model SatellitesOf(int world) {
  const WorldPalette& palette = PaletteOf(world);
  const Model satellite =
      world == kRoboCharge
          ? Saucer().Scaled(1.7f)
          : Islet(palette.ground, palette.ground_edge, palette.soil, palette.soil_deep) +
                (world == kDreamVilla ? Bush() : Crystals()).Scaled(2.6f);
  return satellite.Scaled(0.42f).At(-3.9f, -1.1f, 0) + satellite.Scaled(0.3f).At(3.7f, -1.7f, 0.8f);
}

}  // namespace art
