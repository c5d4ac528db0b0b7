/*
 * Builds the meshes the hero is put together from, choosing by world between a robot, a yeti and,
 * for any other number, a sprout. Colour and glow are set on a shape before it is merged, so they
 * do not spill onto its neighbours. Features of the round bodies are modelled at the origin and
 * carried out to the surface by OnBody. The body has its own middle at the origin, while eyes,
 * crown, arm and foot have their joint there, because BuildRig places them by it.
 */
#include "art/heroes/costumes.h"

#include "art/kit/shapes.h"
#include "art/worlds/palette.h"

namespace art {
namespace {

using engine::Color;
using engine::kWhite;
using engine::Rgb;
using engine::Vec3;

constexpr float kRadius = 0.34f;
constexpr Color kInk = Rgb(0x2A1E4A);
constexpr Color kPeach = Rgb(0xFF9A3C);
constexpr Color kSunny = Rgb(0xFFE15C);
constexpr Color kPaint = Rgb(0xFF7A2E);
constexpr Color kJoint = Rgb(0x3A4183);
constexpr Color kFur = Rgb(0xDCCBFF);
constexpr Color kDeepFur = Rgb(0x8466EA);
constexpr Color kSkin = Rgb(0x56B8F5);
constexpr Color kScarf = Rgb(0xF5364E);

// `feature`, modelled facing +z, on the round body: `up` and `aside` degrees from straight ahead.
Model OnBody(const Model& feature, float up, float aside, float radius = kRadius) {
  // Pushed out first and turned second, the feature swings about the body's centre and stays
  // square to the surface. At 23 degrees up and a radius of 0.325 it sits about 0.127 above the
  // middle.
  return feature.At(0, 0, radius).Turned(-up, aside);
}

Model Spot(float width, float height, Color color) {
  // The dome is turned to bulge along +z before it is scaled, so the factors read as half the
  // width, half the height and a thin depth.
  return Dome(1, 14).Turned(90, 0).Scaled(width, height, 0.02f).Colored(color);
}

Model Smile(float width) {
  const Outline mouth = Symmetric({{1, 0.1f}, {0.85f, -0.45f}, {0.4f, -0.85f}});
  // A Flat shape faces -z, so the tongue's -0.05 puts it in front of the mouth, and the closing
  // half turn brings both round to +z. The outline spans -1 to 1, which makes `width` half the
  // real width.
  return (Flat(mouth).Colored(Rgb(0x7A1F3D)) +
          Flat(Circle(0.4f, 8)).Scaled(1.2f, 0.7f, 1).Colored(Rgb(0xFF7A8A)).At(0, -0.55f, -0.05f))
      .Scaled(width)
      .Turned(0, 180);
}

Model SproutBody() {
  return Sphere(kRadius, 24).Gradient(kPeach, kSunny).Glowing(0.25f) +
         OnBody(Smile(0.065f), -1, 0, kRadius + 0.004f) +
         OnBody(Spot(0.055f, 0.04f, Rgb(0xFF7F7F)), 1, 42, kRadius - 0.008f).Paired();
}

Model RobotBody() {
  const Model visor =
      Extruded(Rounded(Rectangle(0.5f, 0.3f), 0.11f), 0.1f, 0.02f).Colored(Rgb(0x1B1F55));
  const Model ear = Cylinder(0.09f, 0.08f, 0.02f, 10).Colored(kPaint).Turned(0, 0, 90);
  const Model lamp = Spot(0.045f, 0.045f, PaletteOf(kRoboCharge).second_accent).Glowing();
  // The visor's middle is at 0.245 and it is 0.1 deep, so its front reaches about 0.295, just
  // beyond the upper box's front at 0.28.
  return Box({0.64f, 0.46f, 0.56f}, 0.14f, 3).Gradient(Rgb(0xD5DEF7), kWhite).At(0, 0.1f, 0) +
         Box({0.5f, 0.24f, 0.44f}, 0.08f, 2).Gradient(Rgb(0xE0521E), kPaint).At(0, -0.21f, 0) +
         visor.Turned(-10, 0).At(0, 0.11f, 0.245f) + ear.At(0.33f, 0.15f, 0).Paired() +
         lamp.At(0, -0.22f, 0.22f) +
         Cylinder(0.13f, 0.05f, 0.02f).Colored(kPaint).At(0, 0.335f, -0.02f) +
         Box({0.32f, 0.3f, 0.12f}, 0.04f).Colored(kPaint).At(0, 0.04f, -0.31f);
}

Model YetiBody() {
  const Model lock =
      Lathe({{0, -0.15f}, {0.055f, -0.07f}, {0.08f, 0.02f}, {0, 0.1f}}, 6).Scaled(1, 1, 0.7f);
  Model fur = Sphere(kRadius, 18) + OnBody(lock.Turned(-40, 0), -42, 0, kRadius - 0.03f).Ringed(9);
  // Seven locks from 66 to 294 degrees leave the 66 degrees on either side of straight ahead free
  // for the face. The upper row takes the odd ones, at 104, 180 and 256, so both rows are
  // symmetric.
  for (int i = 0; i < 7; ++i) {
    fur += OnBody(lock.Turned(-14, 0), 20, 66 + 38 * i, kRadius - 0.01f);
    if (i % 2) fur += OnBody(lock.Turned(-14, 0), 52, 66 + 38 * i, kRadius - 0.01f);
  }
  const Model horn = Cone(0.062f, 0.2f, 8).Gradient(Rgb(0xF0A23C), Rgb(0xFFE9A8));
  const Model fang = Flat({{-0.014f, 0}, {0.014f, 0}, {0, -0.035f}}).Turned(0, 180);
  // The gradient runs once over the ball and its locks together, so a lock matches the fur behind
  // it. The face is added afterwards to keep its own colour; its middle reaches 0.255 + 0.11 =
  // 0.365, and the mouth at 0.34 + 0.028 = 0.368 lies just before it.
  return fur.Gradient(kDeepFur, kFur) +
         OnBody(Sphere(1, 18).Scaled(0.24f, 0.2f, 0.11f).Colored(kSkin).Glowing(0.3f), 17, 0,
                0.255f) +
         OnBody(Smile(0.07f) + fang.At(0.035f, 0.007f, 0.006f).Paired(), 3, 0, kRadius + 0.028f) +
         horn.At(0, kRadius - 0.03f, 0).Turned(0, 0, -38).Paired() +
         Torus(0.3f, 0.058f, 18, 6).Colored(kScarf).At(0, -0.145f, 0) +
         Box({0.11f, 0.04f, 0.24f}, 0.015f)
             .Colored(kScarf)
             .Turned(-20, -20)
             .At(0.1f, -0.14f, -0.42f);
}

}  // namespace

Model PimoBody(int world) {
  if (world == kRoboCharge) return RobotBody();
  return world == kLostYeti ? YetiBody() : SproutBody();
}

Model PimoEyes(int world) {
  if (world == kRoboCharge) {
    const Model light = Spot(0.055f, 0.08f, PaletteOf(world).accent).Glowing();
    // Tilted like the visor and, with the joint's 0.27, at 0.298 from the body's middle, so the
    // lights lie just in front of it.
    return light.Turned(-10, 0).At(0.11f, 0, 0.028f).Paired();
  }
  // White, pupil and glint reach 0.05, 0.06 and 0.072 forward, so each shows in front of the last.
  const Model eye = Dome(1, 16).Turned(90, 0).Scaled(0.092f, 0.11f, 0.05f).Glowing(0.7f) +
                    Spot(0.06f, 0.075f, kInk).At(-0.008f, 0, 0.04f) +
                    Spot(0.022f, 0.022f, kWhite).Glowing().At(0.008f, 0.03f, 0.052f);
  const float depth = world == kLostYeti ? kRadius + 0.005f : kRadius - 0.015f;
  // Placed as if on the body, then moved back by the joint. The joint is about as high as the
  // eyes' middle, so a blink closes them towards their middle.
  return OnBody(eye, 23, 20, depth).Paired().At(-kEyeJoint);
}

Model PimoCrown(int world) {
  if (world == kRoboCharge) {
    return Cylinder(0.016f, 0.2f, 0, 5).Colored(kJoint).At(0, 0.08f, 0) +
           Sphere(0.06f, 8).Colored(Rgb(0xFF4D7A)).Glowing(0.7f).At(0, 0.2f, 0);
  }
  if (world == kLostYeti) {
    const Model lock = Cone(0.06f, 0.17f, 6).Colored(kFur).At(0, -0.02f, 0);
    return lock + lock.Scaled(0.8f).Turned(35, 0).Ringed(3);
  }
  // Moved out by a little less than its half-length of 0.135, the leaf keeps its inner end at the
  // stem while it is tilted up; Ringed then adds the opposite one.
  const Model leaf = Sphere(1, 10)
                         .Scaled(0.135f, 0.03f, 0.085f)
                         .At(0.12f, 0, 0)
                         .Turned(0, 0, 28)
                         .Turned(0, 35)
                         .At(0, 0.12f, 0);
  return (Cylinder(0.02f, 0.16f, 0, 5).At(0, 0.06f, 0) + leaf.Ringed(2))
      .Gradient(Rgb(0x14753A), Rgb(0x25AE4B));
}

Model PimoArm(int world) {
  Model arm = Capsule(0.06f, 0.22f).Colored(Lerp(kPeach, kSunny, 0.4f)).At(0, -0.07f, 0);
  if (world == kRoboCharge) {
    arm = Cylinder(0.03f, 0.16f, 0, 6).Colored(kJoint).At(-0.04f, -0.1f, 0) +
          Sphere(0.07f, 8).At(-0.04f, -0.2f, 0);
  } else if (world == kLostYeti) {
    arm = Capsule(0.08f, 0.27f).Gradient(kDeepFur, kFur).At(0, -0.08f, 0) +
          Sphere(0.065f, 8).Colored(kSkin).At(0, -0.21f, 0);
  }
  // Each arm is modelled hanging down with some of it above the shoulder (the sprout's from -0.18
  // to 0.04), and this tilts it outwards to +x. Clip angles add to this rest pose.
  return arm.Turned(0, 0, 38);
}

Model PimoFoot(int world) {
  // The sole lies at about y = 0, where the ankle joint is, so a pitched foot turns about the
  // ground.
  if (world == kRoboCharge)
    return Box({0.17f, 0.11f, 0.25f}, 0.04f).Colored(kJoint).At(0, 0.055f, 0.03f);
  const Color color = world == kLostYeti ? kSkin : Rgb(0xF0642E);
  return Sphere(1, 10).Scaled(0.1f, 0.07f, 0.14f).Colored(color).At(0, 0.06f, 0.04f);
}

}  // namespace art
