/*
 * Builds the shapes that stand for each mark on a cube. MarkModel picks the still body and
 * MovingPartModel the piece that is animated apart from it, so the two must agree in height and
 * facing. Layers are stacked by a few shared helpers, at heights chosen to clear or overlap the
 * one below. The tables are indexed straight by the mark or by `pair`, so `pair` must lie in 0 to
 * kPortalLooks - 1.
 */
#include "art/board/mark_models.h"

#include <array>
#include <cmath>

namespace art {
namespace {

using engine::Color;
using engine::kWhite;
using engine::Rgb;
using engine::Vec2;

constexpr Color kDark = Rgb(0x2E2560);
constexpr Color kGold = Rgb(0xFFC531);
// The pad is built up to here, the sign is printed on it and HeightOf returns it, so the three
// move together. HeightOf also uses it for a mine.
constexpr float kPadTop = 0.22f;  // Of a jumper.
constexpr std::array<Color, kPortalLooks> kPortalColors{
    Rgb(0xA24DFF), Rgb(0x12B8F0), Rgb(0xFF4D9E), Rgb(0xFF9A1F), Rgb(0x12C48B),
    Rgb(0xF03A3A), Rgb(0x3D5CFF), Rgb(0xE8CC10), Rgb(0xB07040), Rgb(0x8A93B0)};

Color Lighter(Color color) { return Lerp(color, kWhite, 0.3f); }
Color Darker(Color color) { return Lerp(color, kDark, 0.4f); }

// A coloured sweet of that outline, from y = `from` to `to`.
Model Token(const Outline& outline, Color color, float from, float to) {
  return Stack(outline, {{0, from}, {0, to - 0.025f}, {-0.025f, to}})
      .Painted([&](engine::Vec3 at, engine::Vec3) {
        // Only the bottom ring falls below the limit, so the walls fade from dark to bright. For a
        // jumper's pad, from 0.15 to 0.22, the limit is 0.19, and the rings at 0.195 and 0.22 stay
        // bright.
        return at.y < to - 0.03f ? Darker(color) : Lerp(color, Lighter(color), at.z + 0.4f);
      });
}

// The same on a white rim, which sets it off from any ground.
Model Badge(const Outline& outline, Color color, float height) {
  // The rim ends at 0.035 and the token starts at 0.03, so they overlap and no gap shows between
  // them.
  return Stack(Grown(outline, 0.045f), {{0.012f, 0}, {0, 0.035f}, {0, 0.035f}})
             .Gradient(Rgb(0x6C64A8), kWhite) +
         Token(outline, color, 0.03f, height);
}

// The extra 0.004 keeps the print off a surface at `height`; in the same plane the two would
// flicker.
Model Print(const Outline& outline, float height, Color color = kWhite) {
  return Laid(Flat(outline)).Colored(color).Glowing(0.8f).At(0, height + 0.004f, 0);
}

Outline Heart() {
  return Symmetric({{0, 0.45f}, {0.3f, 0.9f}, {0.75f, 0.9f}, {1, 0.45f}, {0.8f, -0.15f}, {0, -1}});
}

// None of them points anywhere, for a portal does not turn the hero.
Outline Emblem(int pair) {
  const std::array<Outline, kPortalLooks> emblems{
      Star(5, 1.15f, 0.52f),
      Circle(0.85f, 12),
      Heart(),
      Rectangle(1.4f, 1.4f),
      Star(4, 1.2f, 0.35f),
      Symmetric(
          {{0.32f, 1}, {0.32f, 0.32f}, {1, 0.32f}, {1, -0.32f}, {0.32f, -0.32f}, {0.32f, -1}}),
      Symmetric({{0, 1.15f}, {0.7f, 0}, {0, -1.15f}}),
      {{0.3f, 1.2f}, {-0.7f, -0.2f}, {-0.1f, -0.2f}, {-0.3f, -1.2f}, {0.7f, 0.2f}, {0.1f, 0.2f}},
      Symmetric({{0.85f, 0.9f}, {0.15f, 0}, {0.85f, -0.9f}}),
      Rectangle(2, 0.7f)};
  Outline emblem = emblems[pair];
  for (Vec2& point : emblem) point *= 0.13f;
  return emblem;
}

// A round launch pad, dark under its bright pointer.
Model Start() { return Badge(Circle(0.42f, 20), ColorOf(Mark::kStart), 0.075f); }

// Long and narrow, so that it reads from any side, and edged to stand off the pad's white rim.
Model StartPointer() {
  const Outline arrow =
      Rounded(Symmetric({{0, 0.44f}, {0.29f, 0.03f}, {0.1f, 0.03f}, {0.1f, -0.31f}}), 0.04f, 2);
  // The pad of Start ends at 0.075. The dark edge lies at 0.08, just above it, and the arrow rises
  // from the pad through the edge to 0.115.
  return Print(Grown(arrow, 0.035f), 0.076f, kDark) +
         Token(arrow, Rgb(0xFFDD33), 0.075f, 0.115f).Glowing(0.4f);
}

Model Home() {
  const Outline house = Symmetric({{0, 0.27f},
                                   {0.27f, 0.02f},
                                   {0.18f, 0.02f},
                                   {0.18f, -0.21f},
                                   {0.06f, -0.21f},
                                   {0.06f, -0.04f}});
  return Badge(Circle(0.37f, 20), ColorOf(Mark::kHome), 0.07f) + Print(house, 0.07f);
}

Model Mine() {
  // Lifted before it is turned, so that the turn swings it about the ball's centre. 0.22 is less
  // than the ball's radius of 0.25, which roots the spike inside.
  const Model spike = Cone(0.065f, 0.17f, 6).Gradient(Rgb(0x8B86B8), kWhite).At(0, 0.22f, 0);
  const Model ball = Sphere(0.25f, 14).Gradient(Rgb(0x15122E), Rgb(0x4A4578)) +
                     spike.Turned(82, 0).Ringed(7) + spike.Turned(42, 25).Ringed(4);
  return Print(Rounded(Star(10, 0.46f, 0.34f), 0.03f, 1), 0.005f, ColorOf(Mark::kMine)) +
         Print(Circle(0.28f, 12), 0.01f, Rgb(0x8E1C3C)) + ball.At(0, 0.15f, 0);
}

Model Shield() {
  const Outline outline =
      Rounded(Symmetric({{0, 0.34f}, {0.28f, 0.25f}, {0.27f, -0.13f}, {0, -0.38f}}), 0.08f, 2);
  const Color blue = ColorOf(Mark::kShield);
  const Model shield =
      Extruded(outline, 0.08f, 0.02f).Gradient(Rgb(0xF09A1E), Rgb(0xFFE36B)) +
      Flat(Grown(outline, -0.055f)).Gradient(Rgb(0x1F63E0), Lighter(blue)).At(0, 0, -0.045f) +
      Flat(Star(4, 0.17f, 0.06f)).Glowing().At(0, 0, -0.05f);
  // The tilt equals the pitch of BoardViewRotation and ShowMark gives the level heading, so
  // together they turn the face square to the camera. Change one with the other.
  return shield.Glowing(0.4f).Scaled(1.12f).Turned(42, 0).At(0, 0.34f, -0.14f);
}

Model Portal(int pair) {
  const Color color = kPortalColors[pair];
  const Model well = Lathe({{0.36f, 0.02f}, {0.18f, 0.02f}, {0, 0.02f}}, 16)
                         .Painted([&](engine::Vec3 at, engine::Vec3) {
                           return Lerp(Rgb(0x1A1040), color, glm::length(at) * 2.2f);
                         });
  // The well lies at 0.02, the swirl of MovingPartModel turns at 0.028 and the emblem is printed
  // at 0.044, so the swirl passes between them.
  return Torus(0.37f, 0.065f, 20, 6)
             .Gradient(Darker(color), Lighter(color))
             .Glowing(0.3f)
             .At(0, 0.04f, 0) +
         well.Glowing() + Print(Emblem(pair), 0.04f);
}

Model Swirl(int pair) {
  constexpr int kSteps = 6;
  Outline arm(2 * kSteps);
  for (int i = 0; i < kSteps; ++i) {
    const float t = i / (kSteps - 1.f);
    const Vec2 way(std::sin(1.7f * t), std::cos(1.7f * t));
    // The outer edge fills the outline from the front and the inner edge from the back, so the
    // points run once around the arm without crossing. The arm is 0.005 wide where it starts, at
    // radius 0.17, and 0.065 where it ends, at 0.33.
    arm[i] = way * (0.17f + 0.16f * t);
    arm[2 * kSteps - 1 - i] = way * (0.165f + 0.1f * t);
  }
  return Print(arm, 0.024f, Lerp(kPortalColors[pair], kWhite, 0.6f)).Ringed(3);
}

Model SliderFrame() {
  const Model rail = Box({0.1f, 0.09f, 0.9f}, 0.035f).Gradient(Rgb(0xE08A1E), Rgb(0xFFDB57));
  return rail.At(0.38f, 0.04f, 0).Paired();
}

// The arc of one hop, standing for the distance that a jumper throws.
Outline Hop(float radius) {
  constexpr int kSteps = 7;
  Outline arc(2 * kSteps);
  for (int i = 0; i < kSteps; ++i) {
    const float angle = engine::kPi * i / (kSteps - 1);
    const Vec2 way(std::cos(angle), std::sin(angle));
    // Half an ellipse one way and a smaller one back, both lowered by 0.11 to centre the arc on
    // the pad: its top is at 0.16 and its feet at -0.11. `radius` must exceed 0.075.
    arc[i] = way * Vec2(radius, 0.27f) - Vec2(0, 0.11f);
    arc[2 * kSteps - 1 - i] = way * Vec2(radius - 0.075f, 0.18f) - Vec2(0, 0.11f);
  }
  return arc;
}

Model Jumper(Mark mark) {
  Outline pad = Circle(0.31f, 18);
  Model sign = Print(Hop(0.19f), kPadTop);
  if (mark == Mark::kDoubleJumper) {
    pad = Rounded(Rectangle(0.64f, 0.6f), 0.13f);
    sign = Print(Hop(0.145f), kPadTop).At(0.108f, 0, 0).Paired();
  } else if (mark == Mark::kDirectedJumper) {
    pad = Rounded(Symmetric({{0, 0.48f}, {0.37f, 0.04f}, {0.3f, -0.36f}}), 0.09f);
    sign = Print(ArrowOutline(), kPadTop).Scaled(0.62f, 1, 0.68f).At(0, 0, 0.02f);
  }
  const Model coil = Lathe({{0.2f, 0}, {0.29f, 0.025f}, {0.2f, 0.05f}}, 14)
                         .Gradient(Rgb(0xB8701A), Rgb(0xFFE98A))
                         .Glowing(0.4f);
  // From the ground up: the base to 0.035, coils at 0.035 and 0.09, each 0.05 high, and the pad
  // from 0.15.
  return Lathe({{0.38f, 0}, {0.35f, 0.035f}, {0, 0.035f}}, 16).Colored(Rgb(0x4A4380)) +
         coil.At(0, 0.035f, 0) + coil.At(0, 0.09f, 0) + Token(pad, ColorOf(mark), 0.15f, kPadTop) +
         sign;
}

}  // namespace

Color ColorOf(Mark mark) {
  // In the order of Mark, which is used as the index; a new mark needs its colour at the same
  // place.
  constexpr std::array kColors{Rgb(0x4038D8), Rgb(0xF0508C),    Rgb(0xF5364E), Rgb(0x35B4F7),
                               Rgb(0xFF7417), kPortalColors[0], Rgb(0x1E9BE8), Rgb(0xF5408C),
                               Rgb(0x8A4DF0), Rgb(0x0FB5A5)};
  return kColors[static_cast<int>(mark)];
}

Outline ArrowOutline() {
  return Rounded(Symmetric({{0, 0.43f}, {0.38f, -0.01f}, {0.15f, -0.01f}, {0.15f, -0.36f}}), 0.06f,
                 2);
}

// Heights for the feet, not exact tops: the arrow's badge does end at 0.1, but the start's pad
// ends at 0.075 and its pointer at 0.115.
float HeightOf(Mark mark) {
  switch (mark) {
    case Mark::kShield:
      return 0;
    case Mark::kPortal:
    case Mark::kSlider:
      return 0.04f;
    case Mark::kStart:
    case Mark::kHome:
    case Mark::kArrow:
      return 0.1f;
    case Mark::kMine:
    case Mark::kJumper:
    case Mark::kDoubleJumper:
    case Mark::kDirectedJumper:
      return kPadTop;
  }
  return 0;
}

Model MarkModel(Mark mark, int pair) {
  switch (mark) {
    case Mark::kStart:
      return Start();
    case Mark::kHome:
      return Home();
    case Mark::kMine:
      return Mine();
    case Mark::kShield:
      return Print(Circle(0.38f, 18), 0.003f, kGold) +
             Print(Circle(0.33f, 18), 0.007f, Rgb(0x7CCBFF));
    case Mark::kArrow:
      return Badge(ArrowOutline(), ColorOf(mark), 0.1f);
    case Mark::kPortal:
      return Portal(pair);
    case Mark::kSlider:
      return SliderFrame();
    case Mark::kJumper:
    case Mark::kDoubleJumper:
    case Mark::kDirectedJumper:
      return Jumper(mark);
  }
  return {};
}

Model MovingPartModel(Mark mark, int pair) {
  // The lamp sits at 0.38, a little under the ball's top at 0.4, so no gap shows below it.
  if (mark == Mark::kMine) return Dome(0.08f, 8).Colored(Rgb(0xFF4050)).Glowing().At(0, 0.38f, 0);
  if (mark == Mark::kStart) return StartPointer();
  if (mark == Mark::kShield) return Shield();
  if (mark == Mark::kPortal) return Swirl(pair);
  return {};
}

}  // namespace art
