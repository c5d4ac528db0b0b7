/*
 * Builds the props of the maps out of simple solids and flat outlines, which are coloured, moved
 * and added up into one Model. The functions keep no state, so the same arguments give the same
 * shape. Details on a front sit slightly nearer to -z than the wall behind them, because surfaces
 * in one plane would flicker. The windmill and the factory are put straight into a diorama, since
 * their turning parts are listed there apart from the solid body.
 */
#include "art/maps/landmarks.h"

#include <array>
#include <cmath>

#include "art/worlds/props.h"

namespace art {
namespace {

using engine::Color;
using engine::kWhite;
using engine::Rgb;
using engine::Vec3;

constexpr Color kWood = Rgb(0xC98A52);
constexpr Color kDarkWood = Rgb(0x8A5236);
constexpr Color kCream = Rgb(0xFFF4DC);
constexpr Color kRed = Rgb(0xEE4757);
constexpr Color kCoral = Rgb(0xFF8570);
constexpr Color kLamplight = Rgb(0xFFD866);
constexpr Color kSteel = Rgb(0xDDE6FA);
constexpr Color kDarkSteel = Rgb(0x3A4183);
constexpr Color kNeon = Rgb(0x4DF3FF);
constexpr Color kPinkNeon = Rgb(0xFF7AD9);
constexpr Color kCoal = Rgb(0x2E2A55);

Model Post(float radius, float height, int sides = 5) {
  return Lathe({{radius, 0}, {radius, height}, {0, height + radius}}, sides);
}

Model Pane(float width, float height, Color light) {
  return Flat(Rectangle(width, height)).Colored(light).Glowing();
}

// An open ring without caps. Its radius must be a little more than that of the body it goes round,
// or it disappears inside.
Model Band(float radius, float y, float height, Color color) {
  return Lathe({{radius, y}, {radius, y + height}}).Colored(color);
}

// One sail is drawn upright and laid flat, because Ringed copies about the vertical axis; the
// finished cross is then stood up to face -z. The hub is at the origin, where the wheel has its
// centre.
Model Sails() {
  const Model sail =
      Flat(Rectangle(0.03f, 0.55f)).Colored(kDarkWood).At(0, 0.275f, -0.01f) +
      Flat(Rounded({{0, 0.13f}, {0, 0.56f}, {0.19f, 0.56f}, {0.13f, 0.13f}}, 0.03f, 1))
          .Gradient(Rgb(0xFFE3C2), kWhite);
  return Laid(sail).Ringed(4).Turned(-90, 0).Glowing(0.5f) + Sphere(0.055f, 8).Colored(kRed);
}

Model Cog() { return Gear().Turned(-90, 0).Glowing(0.3f); }

}  // namespace

void PutWindmill(Diorama& diorama, float x, float z, float scale) {
  const Model mill =
      Lathe({{0.3f, 0}, {0.2f, 0.78f}}, 10).Gradient(Rgb(0xF5CFA0), kCream).Glowing(0.25f) +
      Lathe({{0.2f, 0.72f}, {0.28f, 0.72f}, {0.19f, 0.93f}, {0, 1.08f}}, 10)
          .Gradient(Rgb(0x2F86DB), Rgb(0x6CC8FF)) +
      Box({0.15f, 0.24f, 0.1f}, 0.04f).Colored(kDarkWood).At(0, 0.11f, -0.26f);
  diorama.Put(mill, x, z, scale, 0.45f);
  // The offset is scaled with the mill, which keeps the sails in front of the cap. At that height
  // the cap's radius is about 0.26, so 0.33 leaves a small gap.
  diorama.wheels.push_back({Sails, diorama.On(x, z) + Vec3(0, 0.76f, -0.33f) * scale, scale});
}

// Centred on x = 0: five posts give a length of 1 and stand from -0.5 to 0.5. A single post has
// rails of no length, and `posts` must not be less than one.
Model Fence(int posts) {
  constexpr float kStep = 0.25f;
  const float length = kStep * (posts - 1);
  Model fence = Flat(Rectangle(length, 0.035f)).At(0, 0.09f, 0) +
                Flat(Rectangle(length, 0.035f)).At(0, 0.18f, 0);
  for (int i = 0; i < posts; ++i) fence += Post(0.036f, 0.24f).At(kStep * i - length / 2, 0, 0);
  return fence.Colored(kCream).Glowing(0.4f);
}

// Made as an upright drum with the coils just over its top, then tipped so that this end faces -z.
// It is raised by 0.33, a little less than its radius, which presses it slightly into the ground.
Model HayBale() {
  const Model coil = Lathe({{0.22f, 0.26f}, {0.18f, 0.26f}}) + Lathe({{0.09f, 0.26f}, {0, 0.26f}});
  return (Cylinder(0.34f, 0.5f, 0.05f).Colored(Rgb(0xFFD45C)) + coil.Colored(Rgb(0xE39A2B)))
      .Glowing(0.3f)
      .Turned(-90, 0)
      .At(0, 0.33f, 0);
}

Model Rainbow() {
  constexpr std::array kBands{Rgb(0xFF7A8A), Rgb(0xFFB35C), Rgb(0xFFE873),
                              Rgb(0x8BE883), Rgb(0x6CCBFF), Rgb(0xB79BFF)};
  constexpr float kWidth = 0.04f;
  Model bow;
  for (int band = 0; band < std::ssize(kBands); ++band) {
    // u runs along the half circle from -x over the top to +x, and v across the band. Band 0
    // covers the radii 0.96 to 1 and band 5 covers 0.76 to 0.8, so neighbours share an edge and no
    // gap shows.
    bow += Surface(24, 1, [band](float u, float v) {
             const float angle = u * engine::kPi;
             return Vec3(-std::cos(angle), std::sin(angle), 0) * (1 - kWidth * (band + 1 - v));
           }).Colored(kBands[band]);
  }
  return bow.Glowing();
}

Model Balloons() {
  constexpr std::array kSkins{kRed, Rgb(0xFFC531), Rgb(0x35A7F2)};
  Model bunch;
  // The strings start at the origin and fan out by -17, 0 and 17 degrees about z, so the bunch is
  // held at one point. A string ends at 0.6, inside its balloon, whose underside is at 0.56.
  for (int i = 0; i < 3; ++i) {
    const Model balloon = Sphere(0.2f, 14).Scaled(1, 1.2f, 1).Colored(kSkins[i]).At(0, 0.8f, 0);
    bunch += (Post(0.006f, 0.6f, 3) + balloon.Glowing(0.3f))
                 .Scaled(i == 1 ? 1.15f : 1)
                 .Turned(i == 1 ? 10 : -5, 0, 17.f * (i - 1));
  }
  return bunch;
}

void PutFactory(Diorama& diorama, float x, float z, float scale) {
  // The stack's radius is about 0.084 where the red band begins, so the band at 0.092 stands out
  // from it.
  const Model stack = Lathe({{0.1f, 0}, {0.075f, 0.5f}, {0, 0.5f}}, 8).Colored(kSteel) +
                      Band(0.092f, 0.32f, 0.08f, kRed);
  // The roof is at 0.61 and the stacks start at 0.55, which sinks their open feet into the
  // building.
  Model factory =
      Box({1.1f, 0.62f, 0.6f}, 0.07f).Gradient(Rgb(0xD9602E), Rgb(0xFFA23C)).At(0, 0.3f, 0) +
      stack.At(0.34f, 0.55f, 0) + stack.Scaled(0.75f).At(0.1f, 0.55f, 0);
  for (int i = 0; i < 3; ++i)
    factory += Pane(0.11f, 0.2f, kNeon).At(0.06f + 0.16f * i, 0.33f, -0.31f);
  diorama.Put(factory, x, z, scale, 0.75f);
  diorama.wheels.push_back(
      {Cog, diorama.On(x, z) + Vec3(-0.33f, 0.5f, -0.31f) * scale, 1.2f * scale});
}

// `seed` must not be negative, as its remainder picks the wall colour. Seed 4, for example, gives
// four floors, a height of 0.95, neon windows and the second wall colour.
Model Skyscraper(int seed) {
  constexpr std::array kWalls{Rgb(0x7A62E8), Rgb(0x4C82E6), Rgb(0xB45CDB)};
  const int floors = 3 + seed % 3;
  const float height = 0.2f * floors + 0.15f;
  const Color light = seed % 2 ? kLamplight : kNeon;
  Model tower = Box({0.48f, height, 0.44f}, 0.05f)
                    .Gradient(kDarkSteel, kWalls[seed % 3])
                    .At(0, height / 2, 0) +
                Post(0.012f, 0.2f, 4).Colored(kSteel).At(0.1f, height, 0) +
                Sphere(0.04f, 6).Colored(kPinkNeon).Glowing().At(0.1f, height + 0.22f, 0);
  for (int pane = 0; pane < 3 * floors; ++pane) {
    // Three panes to a floor: the remainder gives the column and the quotient the row. A tower has
    // at most 15 panes, so steps of 17 keep two seeds from sharing Scatter's arguments and so
    // their pattern of dark windows.
    tower += Pane(0.075f, 0.1f, Scatter(seed * 17 + pane) < 0.7f ? light : kCoal)
                 .At(0.115f * (pane % 3 - 1), 0.18f + 0.2f * (pane / 3), -0.23f);
  }
  return tower;
}

// The pipe starts inside the dome, whose radius at that height is about 0.27, so its end doesn't
// show. From there it bends down to the ground beside the tank.
Model Tank() {
  return Band(0.28f, 0, 0.42f, Rgb(0x2FB8C9)) + Dome(0.28f).Colored(kSteel).At(0, 0.42f, 0) +
         Band(0.29f, 0.2f, 0.07f, Rgb(0x9DFF8A)).Glowing() +
         Tube({{0.2f, 0.5f, 0}, {0.4f, 0.5f, 0}, {0.47f, 0.42f, 0}, {0.47f, 0, 0}}, 0.05f)
             .Colored(kLamplight);
}

Model Dish() {
  // The profile runs out along the underside and back along the inside, which gives the bowl a
  // thickness and a rim. The feed in the middle is part of the bowl, so both tilt together.
  const Model bowl =
      Lathe(
          {{0, -0.04f}, {0.26f, 0.04f}, {0.4f, 0.18f}, {0.37f, 0.18f}, {0.22f, 0.07f}, {0, 0.03f}})
          .Colored(kSteel) +
      Post(0.015f, 0.32f, 4).Colored(kDarkSteel) +
      Sphere(0.05f, 6).Colored(kPinkNeon).Glowing().At(0, 0.36f, 0);
  return Cone(0.2f, 0.55f, 6).Colored(kDarkSteel) + bowl.Turned(-45, 35).At(0, 0.52f, 0);
}

Model Crate() {
  return (Box(Vec3(0.3f), 0.035f).Gradient(Rgb(0xE07B28), Rgb(0xFFC13C)) +
          Pane(0.16f, 0.05f, kCoal).At(0, 0, -0.155f))
      .At(0, 0.15f, 0);
}

// The fin is drawn on the +x side and mirrored to the other. The nose begins at 0.84, just below
// the body's end at 0.85, and slightly wider, so the joint stays closed.
Model Rocket() {
  const Model fin =
      Extruded({{0.12f, 0.42f}, {0.33f, 0.16f}, {0.33f, 0}, {0.12f, 0.16f}}, 0.04f, 0.01f);
  return Lathe({{0.1f, 0.1f}, {0.19f, 0.35f}, {0.2f, 0.6f}, {0.15f, 0.85f}}).Colored(kWhite) +
         (Lathe({{0.155f, 0.84f}, {0.09f, 1}, {0, 1.12f}}) + fin.Paired()).Colored(kRed) +
         Sphere(0.085f, 8).Colored(kNeon).Glowing().At(0, 0.62f, -0.16f);
}

Model Saucer() {
  return Lathe({{0, -0.16f}, {0.3f, -0.13f}, {0.62f, 0}, {0.3f, 0.12f}}, 18)
             .Gradient(Rgb(0x7A62E8), kSteel) +
         Dome(0.3f).Gradient(kNeon, kWhite).Glowing(0.7f).At(0, 0.1f, 0) +
         Sphere(0.05f, 6).Colored(kLamplight).Glowing().At(0, 0.03f, 0.54f).Ringed(8);
}

Model Mountain(int seed) {
  // Moves a point by its position alone. The slope and the peak share the ring at 0.56, and both
  // copies of it shift alike, so no crack opens between them. Heights up to 0.1 are kept, which
  // leaves the foot level.
  const auto crag = [phase = 9 * Scatter(seed)](Vec3 at) {
    const float bump = std::sin(at.x * 19 + at.z * 13 + phase);
    return Vec3(at.x * (1 + 0.1f * bump), at.y + (at.y > 0.1f ? 0.06f * bump : 0), at.z);
  };
  // The foot reaches 0.1 below the ground, for land that isn't flat. The facets are made after the
  // warp and so follow the bent shape.
  return (Lathe({{0.6f, -0.1f}, {0.45f, 0.28f}, {0.28f, 0.56f}}, 8)
              .Gradient(Rgb(0x5C6FD0), Rgb(0x93A8F0)) +
          Lathe({{0.28f, 0.56f}, {0.15f, 0.8f}, {0, 1}}, 8))
      .Warped(crag)
      .Faceted();
}

Model Snowman() {
  const Model hat = Cylinder(0.16f, 0.03f, 0, 8) + Cylinder(0.1f, 0.15f, 0, 8).At(0, 0.08f, 0);
  // The lower ball has its centre at 0.22 but a radius of 0.28, so it sinks in by 0.06 and seems
  // to rest on its weight.
  return (Sphere(0.28f, 10).At(0, 0.22f, 0) + Sphere(0.19f, 10).At(0, 0.6f, 0)).Glowing(0.25f) +
         Torus(0.15f, 0.05f, 8, 4).Colored(kRed).At(0, 0.47f, 0) +
         (hat.At(0, 0.76f, 0) + Flat(Circle(0.025f, 6)).At(0.065f, 0.66f, -0.185f).Paired())
             .Colored(kCoal) +
         Cone(0.035f, 0.18f, 5).Colored(Rgb(0xFF8A2E)).Turned(-90, 20).At(0, 0.6f, -0.17f) +
         Post(0.014f, 0.28f, 3).Colored(kDarkWood).Turned(0, 0, -55).At(0.2f, 0.34f, 0).Paired();
}

Model Campfire() {
  // The log leans 70 degrees, with its foot 0.28 out and its tip almost over the centre. Five of
  // them in a ring thus meet under the flame.
  const Model log = Post(0.05f, 0.28f).Colored(kDarkWood).Turned(70, 0).At(0, 0.03f, -0.28f);
  const Model flame = Lathe({{0.06f, 0.08f}, {0.15f, 0.2f}, {0.08f, 0.36f}, {0, 0.52f}}, 7);
  return log.Ringed(5) + flame.Gradient(Rgb(0xFFE873), Rgb(0xFF5A2E)).Glowing();
}

Model Tent() {
  // Just the right half, from the ridge to the foot; Symmetric adds the left. The same outline,
  // made smaller, serves for the light edge and the dark opening. The tent's front is at -0.35,
  // and these lie at -0.355 and -0.365 to be seen in that order.
  const Outline side = Symmetric({{0, 0.72f}, {0.52f, 0}});
  return Extruded(Rounded(side, 0.07f, 2), 0.7f, 0.03f)
             .Gradient(Rgb(0xF5683C), Rgb(0xFFB04A))
             .Glowing(0.45f) +
         Flat(side).Scaled(0.62f, 0.78f, 1).Colored(kCream).Glowing(0.7f).At(0, 0, -0.355f) +
         Flat(side).Scaled(0.4f, 0.7f, 1).Gradient(kDarkWood, kCoal).At(0, 0, -0.365f) +
         (Post(0.015f, 0.36f).Colored(kDarkWood) +
          Flat({{0, 0.36f}, {0.22f, 0.28f}, {0, 0.2f}}).Colored(kRed).Glowing())
             .At(0, 0.6f, -0.25f);
}

Model Lantern() {
  return (Post(0.022f, 0.6f) + Cone(0.13f, 0.11f, 6).At(0, 0.76f, 0)).Colored(kCoal) +
         Lathe({{0.055f, 0.6f}, {0.09f, 0.77f}}, 6).Colored(kLamplight).Glowing();
}

Model Signpost() {
  // The board is an arrow that points to +x.
  const Outline board{{-0.3f, 0.13f}, {0.22f, 0.13f}, {0.38f, 0}, {0.22f, -0.13f}, {-0.3f, -0.13f}};
  const Outline house = Symmetric({{0, 0.1f}, {0.11f, 0}, {0.07f, 0}, {0.07f, -0.08f}});
  return Post(0.04f, 0.8f).Colored(kDarkWood) +
         (Extruded(board, 0.05f, 0.015f).Colored(kWood).Glowing(0.5f) +
          Flat(house).Glowing().At(0, 0, -0.03f))
             .At(0, 0.6f, -0.05f);
}

Model Pond(Color rim, Color water) {
  // Whitens with the square of the distance: not at all in the middle, by about 0.16 at 0.6 and
  // 0.45 at the shore. Colours are set at the vertices, so the ring at 0.6 is there to carry the
  // curve; without it the colour would change evenly.
  const auto depth = [&](Vec3 at, Vec3) { return Lerp(water, kWhite, 0.45f * glm::dot(at, at)); };
  return Lathe({{1.12f, 0.02f}, {1.06f, 0.1f}, {0.97f, 0.07f}}, 18).Colored(rim) +
         Lathe({{1, 0.08f}, {0.6f, 0.08f}, {0, 0.08f}}, 18).Painted(depth).Glowing(0.6f);
}

Model Padlock(Color deep, Color light) {
  // The shackle is a path up the left leg, over a half circle in six steps and down the right leg.
  // The legs end at y = 0, inside the body, whose top is at 0.16.
  std::vector<Vec3> bow{{-0.24f, 0, 0}};
  for (int step = 0; step <= 6; ++step) {
    const float angle = step * engine::kPi / 6;
    bow.emplace_back(-0.24f * std::cos(angle), 0.3f + 0.24f * std::sin(angle), 0);
  }
  bow.emplace_back(0.24f, 0, 0);
  const Model keyhole = Flat(Circle(0.085f, 10)) + Flat(Symmetric({{0.025f, 0}, {0.06f, -0.19f}}));
  return Tube(bow, 0.07f).Gradient(Rgb(0x9AA2CC), kWhite) +
         Box({0.82f, 0.64f, 0.3f}, 0.12f, 2).Gradient(deep, light).Glowing(0.35f).At(0, -0.16f, 0) +
         keyhole.Colored(kCoal).At(0, -0.1f, -0.16f);
}

Model GoldStar() {
  const Outline star = Star(5, 0.5f, 0.27f);
  render::Geometry facets;
  // The star is a fan around this raised middle, which points to -z. It is vertex 0, so the
  // outline starts at vertex 1.
  facets.vertices.push_back({.position = {0, 0, -0.17f}});
  for (const engine::Vec2 point : Clockwise(star))
    facets.vertices.push_back({.position = {point, 0}});
  // For the last i the remainder is 0, so the triangle closes the fan at vertex 1.
  for (std::uint32_t i = 1; i <= star.size(); ++i) facets.AddTriangle(0, i, i % star.size() + 1);
  // The flat star behind is 0.07 larger and so shows as a dark rim around the facets.
  return Model(std::move(facets)).Faceted().Gradient(Rgb(0xFFB21E), Rgb(0xFFEB6B)).Glowing(0.55f) +
         Flat(Rounded(Grown(star, 0.07f), 0.08f, 2))
             .Colored(Rgb(0xD97A12))
             .Glowing()
             .At(0, 0, 0.01f);
}

}  // namespace art
