/*
 * Builds scenery from simple solids, by chaining shape, colour and placement and summing the
 * parts. The order of a chain matters: a part that is turned and then moved spins about its own
 * middle, while one that is moved first swings about the origin. Flat details sit slightly in
 * front of the surface behind them, towards -z, so that the two do not share a plane. Seeds go
 * through Scatter to vary turn, size, shape or colour, and HomeOf and TreeOf choose a maker by
 * world.
 */
#include "art/worlds/props.h"

#include <array>
#include <cmath>

#include "art/kit/shapes.h"
#include "art/worlds/palette.h"

namespace art {
namespace {

using engine::Color;
using engine::kWhite;
using engine::Rgb;
using engine::Vec3;

constexpr Color kLamplight = Rgb(0xFFD866);
constexpr Color kDarkSteel = Rgb(0x3A4183);
constexpr Color kSteel = Rgb(0xC9D6F2);

// A round top of radius width / 2, with a point about every 30 degrees, on straight sides. For
// 0.46 by 0.42 the curve starts at 0.42 - 0.23 = 0.19. The height must be at least half the width,
// or the curve would end below y = 0.
Outline Arch(float width, float height) {
  const float r = width / 2;
  return Symmetric({{0, height},
                    {r * 0.5f, height - r * 0.13f},
                    {r * 0.87f, height - r * 0.5f},
                    {r, height - r},
                    {r, 0}});
}

// Stacked forwards at z = 0, -0.004 and -0.008. The second bar is the first turned about z, so it
// keeps its depth and completes the cross.
Model Window() {
  const Model bar = Flat(Rectangle(0.018f, 0.15f)).At(0, 0, -0.008f);
  return Flat(Circle(0.095f, 10)) +
         Flat(Circle(0.07f, 10)).Colored(kLamplight).Glowing().At(0, 0, -0.004f) + bar +
         bar.Turned(0, 0, 90);
}

Model Tree(Color deep, Color light, int seed) {
  const Model trunk = Lathe({{0.1f, 0}, {0.06f, 0.12f}, {0.05f, 0.5f}}, 6);
  const Model crown = Sphere(0.33f, 12).At(0, 0.7f, 0) + Sphere(0.22f, 8).At(0.22f, 0.54f, -0.06f) +
                      Sphere(0.2f, 8).At(-0.22f, 0.56f, 0.04f);
  return (trunk.Gradient(Rgb(0x8A5236), Rgb(0xB27445)) + crown.Gradient(deep, light))
      .Turned(0, 360 * Scatter(seed))
      .Scaled(0.9f + 0.2f * Scatter(seed + 1));
}

}  // namespace

Model Cottage() {
  const Outline gable = Symmetric({{0, 0.8f}, {0.34f, 0.47f}, {0.31f, 0}});
  const Outline roof = Symmetric({{0, 0.98f}, {0.5f, 0.5f}, {0.42f, 0.39f}, {0, 0.79f}});
  const Model door =
      Flat(Arch(0.27f, 0.35f)) +
      Flat(Arch(0.21f, 0.32f)).Gradient(Rgb(0x1E86C8), Rgb(0x45B8F0)).At(0, 0, -0.005f) +
      Flat(Circle(0.02f, 6)).Colored(kLamplight).At(0.055f, 0.15f, -0.01f);
  const Model chimney = Box({0.14f, 0.3f, 0.14f}, 0.02f).Colored(Rgb(0xF2D8B8)) +
                        Box({0.19f, 0.07f, 0.19f}, 0.025f).Colored(Rgb(0xC9503F)).At(0, 0.16f, 0);
  // The walls are 0.62 deep, which puts their front at z = -0.31, so the door and window sit at
  // -0.315. The roof is 0.74 deep and overhangs by 0.06 at each end. The side windows need x =
  // 0.335 to clear a wall that slants from 0.31 at the foot to 0.34.
  return Extruded(gable, 0.62f, 0.03f).Gradient(Rgb(0xFFE0B0), Rgb(0xFFFAEB)).Glowing(0.35f) +
         Extruded(Rounded(roof, 0.07f, 2), 0.74f, 0.035f).Gradient(Rgb(0xE03C4B), Rgb(0xFF7F66)) +
         door.Glowing(0.4f).At(0, 0, -0.315f) + Window().At(0, 0.52f, -0.315f) +
         Window().Turned(0, -90).At(0.335f, 0.24f, 0).Paired() + chimney.At(0.24f, 0.82f, 0.12f) +
         Sphere(0.11f, 8).Gradient(Rgb(0x2F9440), Rgb(0x7AD64A)).At(0.29f, 0.07f, -0.33f).Paired();
}

Model Battery() {
  constexpr int kSides = 16;
  const Outline bolt{{0.05f, 0.24f},   {-0.14f, -0.04f}, {-0.02f, -0.04f},
                     {-0.05f, -0.24f}, {0.14f, 0.05f},   {0.02f, 0.05f}};
  const Model cap = Cylinder(0.33f, 0.15f, 0.04f, kSides).Gradient(Rgb(0xF08A1E), Rgb(0xFFC93C));
  Model battery = cap.At(0, 0.075f, 0) + cap.At(0, 0.83f, 0) +
                  Lathe({{0.27f, 0.1f}, {0.27f, 0.8f}}, kSides).Colored(Rgb(0x1D2258)) +
                  Cylinder(0.12f, 0.12f, 0.03f, 10).Colored(kSteel).At(0, 0.95f, 0);
  for (int cell = 0; cell < 3; ++cell) {
    // Cells stand 0.2 apart but are only 0.165 high, so the dark core shows through the gaps of
    // 0.035.
    battery += Lathe({{0.27f, 0}, {0.3f, 0.025f}, {0.3f, 0.14f}, {0.27f, 0.165f}}, kSides)
                   .Gradient(Rgb(0x17C964), Rgb(0x8DFF7A))
                   .Glowing(0.75f)
                   .At(0, 0.17f + 0.2f * cell, 0);
  }
  // Both bolts lie farther out than the caps' radius of 0.33, so nothing hides them. The grown one
  // behind serves as an outline.
  return battery + Flat(Grown(bolt, 0.025f)).Colored(Rgb(0x14603F)).At(0, 0.45f, -0.335f) +
         Flat(bolt).Gradient(Rgb(0xFFD23C), Rgb(0xFFFBD0)).Glowing().At(0, 0.45f, -0.345f);
}

Model Igloo() {
  constexpr int kCourses = 4;
  constexpr float kRadius = 0.5f;
  // Courses of blocks, each bulging over a dark joint.
  std::vector<engine::Vec2> profile;
  // Three points for each course and one for the top. Step 3 starts the second course at 22.5
  // degrees on the joint's radius of 0.47; step 4 lies at 1.15 / 4 of 90, about 25.9 degrees, on
  // the full 0.5. The last step keeps the full radius, as the top is no joint.
  for (int step = 0; step <= 3 * kCourses; ++step) {
    constexpr std::array kWithinCourse{0.f, 0.15f, 0.85f};
    const float angle = (step / 3 + kWithinCourse[step % 3]) / kCourses * engine::kPi / 2;
    const float radius = step % 3 || step == 3 * kCourses ? kRadius : kRadius - 0.03f;
    profile.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  const Model dome = Lathe(profile, 16).Painted([](Vec3 at, Vec3) {
    // Joints lie at 0.47 from the centre and the other points at 0.5, so 0.49 tells them apart.
    // This holds only while the dome is round, so the stretch by 1.25 has to come after the
    // painting.
    const bool is_joint = glm::length(at) < kRadius - 0.01f;
    return is_joint ? Rgb(0x3F8FE0) : Lerp(Rgb(0x9FDCFF), kWhite, at.y / kRadius);
  });
  const Model porch =
      Extruded(Arch(0.46f, 0.42f), 0.3f, 0.035f).Gradient(Rgb(0x8FD0FF), kWhite) +
      Flat(Arch(0.29f, 0.32f)).Gradient(Rgb(0xFFE98A), Rgb(0xFF7A2E)).Glowing().At(0, 0, -0.155f);
  const Model pennant =
      Cylinder(0.015f, 0.42f, 0, 5).Colored(Rgb(0x7A4A35)) +
      Extruded({{0, 0.21f}, {0.28f, 0.11f}, {0, 0.01f}}, 0.03f, 0.008f).Colored(Rgb(0xFF4D5E));
  return dome.Scaled(1, 1.25f, 1) + porch.At(0, 0, -0.42f) + pennant.At(0, 0.8f, 0);
}

Model HomeOf(int world) {
  // Indexed by the world's number, so the order must match the world constants. Only the chosen
  // maker runs.
  constexpr std::array kHomes{Cottage, Battery, Igloo};
  return kHomes[NearestWorld(world)]();
}

Model RoundTree(int seed) { return Tree(Rgb(0x2C9A4B), Rgb(0x9BE551), seed); }

Model BlossomTree(int seed) { return Tree(Rgb(0xF0629E), Rgb(0xFFD3E4), seed); }

Model SnowyPine(int seed) {
  constexpr int kSides = 9;
  Model pine = Lathe({{0.07f, 0}, {0.05f, 0.25f}}, 5).Colored(Rgb(0x6B4638));
  for (int tier = 0; tier < 3; ++tier) {
    const Model boughs = Lathe({{0, 0}, {0.34f, 0}, {0.34f, 0}, {0.24f, 0.14f}}, kSides)
                             .Gradient(Rgb(0x17706E), Rgb(0x2FA58A));
    const Model snow = Lathe({{0.24f, 0.11f}, {0.26f, 0.15f}, {0.04f, 0.44f}, {0, 0.46f}}, kSides)
                           .Gradient(Rgb(0xDCEBFF), kWhite);
    // The tiers are scaled by 1, 0.8 and 0.6 and start at 0.16, 0.43 and 0.7, so each hides the
    // tip of the one below.
    pine += (boughs + snow).Scaled(1 - 0.2f * tier).At(0, 0.16f + 0.27f * tier, 0);
  }
  return pine.Turned(0, 360 * Scatter(seed)).Scaled(0.9f + 0.25f * Scatter(seed + 1));
}

Model Pylon(int seed) {
  const Color light = Scatter(seed) < 0.5f ? PaletteOf(kRoboCharge).accent : Rgb(0xFF6BD6);
  const Model ring = Torus(0.15f, 0.025f, 10, 3).Colored(light).Glowing();
  return (Lathe({{0.2f, 0}, {0.18f, 0.1f}, {0.06f, 0.18f}, {0.035f, 0.85f}}, 8)
              .Gradient(kDarkSteel, kSteel) +
          ring.At(0, 0.45f, 0) + ring.Scaled(0.75f).At(0, 0.63f, 0) +
          Sphere(0.1f, 8).Gradient(light, kWhite).Glowing().At(0, 0.9f, 0))
      .Scaled(0.9f + 0.25f * Scatter(seed + 1));
}

Model TreeOf(int world, int seed) {
  // Numbers above kLostYeti give its pine, and negative ones fall through to the first world's
  // trees. There seeds 1, 4, 7 and so on blossom.
  if (world >= kLostYeti) return SnowyPine(seed);
  if (world == kRoboCharge) return Pylon(seed);
  return seed % 3 == 1 ? BlossomTree(seed) : RoundTree(seed);
}

Model Cloud(int seed, int sides) {
  Model cloud;
  for (int puff = 0; puff < 4; ++puff) {
    const float x = (puff - 1.5f) * 0.45f;
    // The outer puffs, at 0.675 from the middle, start from a radius of about 0.3, and the inner
    // ones, at 0.225, from about 0.45, so the cloud tapers to its ends.
    const float radius = 0.52f - 0.33f * std::abs(x) + 0.14f * Scatter(seed * 4 + puff);
    cloud += Sphere(radius, sides).At(x, radius * 0.6f - 0.25f, 0.2f * Scatter(seed + puff) - 0.1f);
  }
  return cloud.Scaled(1, 0.85f, 0.9f).Gradient(Rgb(0xE6DDFA), kWhite).Glowing(0.6f);
}

Model Bush(int seed) {
  return (Dome(0.22f, 10).Scaled(1, 1.4f, 1) + Dome(0.16f, 8).At(0.2f, 0, 0).Paired())
      .Gradient(Rgb(0x2F9440), Rgb(0x86DE4E))
      .Turned(0, 360 * Scatter(seed));
}

Model Flower(int seed) {
  constexpr std::array kPetals{kWhite, Rgb(0xFF8FB8), Rgb(0xC9A2FF), Rgb(0xFF7060)};
  // A draw of 0.5 picks index 2. The draw must stay below 1, or the index would pass the last
  // colour.
  const Color petals = kPetals[static_cast<int>(Scatter(seed) * kPetals.size())];
  const Model head = Laid(Flat(Circle(0.05f, 6))).Colored(petals).At(0, 0, 0.065f).Ringed(5) +
                     Dome(0.04f, 6).Colored(Rgb(0xFFC531));
  return Lathe({{0.015f, 0}, {0.012f, 0.24f}}, 4).Colored(Rgb(0x3FA33C)) +
         head.Glowing(0.4f).Turned(-30, 0).At(0, 0.25f, 0);
}

Model Mushroom() {
  // Laid near the top of a cap of radius 0.17, then turned by 42 degrees about the origin, so that
  // it slides down along the curve and faces outwards.
  const Model spot = Laid(Flat(Circle(0.03f, 6))).At(0, 0.168f, 0).Turned(42, 0).Ringed(5);
  return Lathe({{0.075f, 0}, {0.055f, 0.18f}}, 7).Colored(Rgb(0xFFF1D6)) +
         (Dome(0.17f, 12).Gradient(Rgb(0xE0304A), Rgb(0xFF6A5E)) + spot).At(0, 0.15f, 0);
}

Model Rock(int seed) {
  const float phase = 10 * Scatter(seed);
  const auto dent = [phase](Vec3 at) {
    // The dent depends on the place alone, so vertices that coincide move together and the surface
    // does not split. The factor stays between 0.84 and 1.16.
    return at * (1 + 0.16f * std::sin(at.x * 17 + at.y * 11 + at.z * 23 + phase));
  };
  return Sphere(0.2f, 8)
      .Warped(dent)
      .Scaled(1.15f, 0.8f, 1)
      .Faceted()
      .Gradient(Rgb(0x7F7FA3), Rgb(0xCBC9DE))
      .At(0, 0.08f, 0);
}

Model Crystals(int seed) {
  const Model shard = Lathe({{0.045f, 0}, {0.075f, 0.27f}, {0, 0.38f}}, 5)
                          .Faceted()
                          .Gradient(Rgb(0x3F9BF0), Rgb(0xC5F6FF))
                          .Glowing(0.3f);
  return (shard + shard.Scaled(0.65f).Turned(32, 0).At(0, 0, 0.04f).Ringed(3))
      .Turned(0, 360 * Scatter(seed));
}

Model Gear() {
  constexpr int kTeeth = 7;
  Outline teeth = Circle(0.25f, 4 * kTeeth);
  // Of every four points two keep the radius of 0.25 and two drop to 0.19, a tooth and a gap. The
  // number of points is a multiple of 4, so the pattern closes.
  for (int i = 0; i < 4 * kTeeth; ++i) teeth[i] *= i % 4 < 2 ? 1 : 0.76f;
  return Stack(teeth, {{0, 0}, {0, 0.08f}, {0, 0.08f}}).Gradient(Rgb(0xD9861E), Rgb(0xFFC93C)) +
         Laid(Flat(Circle(0.08f, 10))).Colored(kDarkSteel).At(0, 0.085f, 0);
}

}  // namespace art
