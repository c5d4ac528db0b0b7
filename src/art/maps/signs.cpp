/*
 * Makes the maps' signs from flat outlines stacked in z, where a smaller z is nearer to the
 * viewer. The Model functions shape the layers, AddSign turns them into unlit parts, and the
 * public functions add lettering, colliders and motion. Colliders sit on the nodes that callers
 * get or, for the friend marker, on its pictures.
 */
#include "art/maps/signs.h"

#include <cmath>

#include "art/kit/shapes.h"
#include "art/maps/landmarks.h"
#include "art/ui/icons.h"
#include "engine/motion/animator.h"
#include "engine/scene/picking.h"

namespace art {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

// Keeps layers from flickering through each other; steps behind a face are positive, steps before
// it negative.
constexpr float kLayerGap = 0.03f;
constexpr float kPictureSize = 1.15f;
constexpr float kPictureStep = 1.25f;

// Pulls the halves of a circle apart. For 2.4 by 0.72 each half moves 0.84, so the ends reach 1.2.
// The width must not be less than the height: copysign drops the sign of the difference, and the
// halves would still move outwards.
Outline Pill(float width, float height) {
  Outline pill = Circle(height / 2, 26);
  for (Vec2& point : pill) point.x += std::copysign((width - height) / 2, point.x);
  return pill;
}

// Like the theme's buttons: a face that lightens upwards, over a dark lip.
Model Candy(const Outline& outline, Tone tone, float lip) {
  // The lip is the same outline, lowered and one layer back, so only a strip as high as `lip`
  // shows below the face.
  const Shades shades = ShadesOf(tone);
  return Flat(outline).Colored(shades.dark).At(0, -lip, kLayerGap) +
         Flat(outline).Gradient(shades.base, shades.light);
}

// The tone travels as an int because it is an argument of MeshOf.
Model Banner(int tone_number) {
  const auto tone = static_cast<Tone>(tone_number);
  // Only the right tail has points here; Paired supplies the left. Its inner end at 1.8 hides
  // behind the ribbon, which reaches 2.25, and it lies two layers back to be behind the lip too.
  const Outline tail{
      {1.8f, 0.26f}, {2.85f, 0.26f}, {2.55f, -0.16f}, {2.85f, -0.58f}, {1.8f, -0.58f}};
  const Shades shades = ShadesOf(tone);
  return Flat(Rounded(tail, 0.08f, 2))
             .Gradient(shades.dark, shades.base)
             .At(0, 0, 2 * kLayerGap)
             .Paired() +
         Candy(Rounded(Rectangle(4.5f, 1), 0.3f, 4), tone, 0.1f);
}

// The larger pill shows as a rim 0.05 wide.
Model CounterPill() {
  return Flat(Pill(2.4f, 0.72f)).At(0, 0, kLayerGap) +
         Flat(Pill(2.3f, 0.62f)).Colored(palette::kInk) +
         GoldStar().Scaled(0.9f).At(-1.05f, 0.02f, -0.05f);
}

Model SkipFace() {
  const Model chevron = Flat({{0, 0.075f}, {0.1f, 0}, {0, -0.075f}});
  return Candy(Pill(1, 0.4f), Tone::kSecondary, 0.04f) + chevron.At(0.17f, 0, -0.01f) +
         chevron.At(0.27f, 0, -0.01f);
}

Model ArrowBubble() {
  // Points right. The corners at 0.4, 0.5 are 0.64 from the centre, so the circle of 0.7 covers
  // the tip's base.
  const Outline tip = Rounded({{0.4f, 0.5f}, {1.2f, 0}, {0.4f, -0.5f}}, 0.12f, 2);
  return Candy(tip, Tone::kDanger, 0.06f).At(0, 0, 2 * kLayerGap) +
         Candy(Circle(0.7f, 28), Tone::kDanger, 0.06f) +
         Flat(Circle(0.58f, 28)).At(0, 0, -kLayerGap);
}

// The same shape twice with different rims, which leaves a violet border of 0.08. With 3 pictures
// the front one is 1.33 high and 2.5 + 1.33 = 3.83 wide.
Model MarkerBubble(int pictures) {
  const auto bubble = [pictures](float rim) {
    const float height = kPictureSize + 2 * rim;
    return Flat(Pill(kPictureStep * (pictures - 1) + height, height)) +
           Flat(Symmetric({{0, 0.8f + 1.5f * rim}, {0.3f + rim, 0.45f}}));
  };
  return bubble(0.17f).Colored(palette::kViolet).At(0, -0.02f, 2 * kLayerGap) +
         bubble(0.09f).At(0, 0, kLayerGap);
}

Node& AddSign(Node& parent, std::string name, render::MeshPtr mesh) {
  return AddPart(parent, std::move(name), std::move(mesh), render::Unlit());
}

}  // namespace

render::Text3D& AddLettering(Node& parent, std::string text, float size, engine::Color outline) {
  auto& lettering = parent.AddChild("Text").Add<render::Text3D>(std::move(text), size);
  lettering.node().SetLocalPosition({0, 0, -2 * kLayerGap});
  lettering.outline = size * 0.09f;
  lettering.outline_color = outline;
  return lettering;
}

Node& AddNamePlate(Node& parent, std::string name, Tone tone) {
  Node& plate = AddSign(parent, "NamePlate", MeshOf(Banner, static_cast<int>(tone)));
  AddLettering(plate, std::move(name), 0.62f, Lerp(ShadesOf(tone).dark, palette::kInk, 0.6f));
  return plate;
}

render::Text3D& AddStarCounter(Node& parent, std::string text) {
  Node& pill = AddSign(parent, "Counter", MeshOf(CounterPill));
  auto& count = AddLettering(pill, std::move(text), 0.46f, palette::kInk);
  // Replaces the place that AddLettering gave, to make room for the star at the left.
  count.node().SetLocalPosition({0.2f, 0, -kLayerGap});
  return count;
}

Node& AddSkipButton(Node& parent) {
  Node& button = parent.AddInactiveChild("Skip");
  // Reaches 0.1 past the pill on each side, which makes it easier to hit.
  button.Add<engine::BoxCollider>(Vec3(1.2f, 0.6f, 0.1f));
  AddLettering(AddSign(button, "Face", MeshOf(SkipFace)), "Skip", 0.21f,
               ShadesOf(Tone::kSecondary).dark)
      .node()
      .SetLocalPosition({-0.13f, 0, -kLayerGap});
  return button;
}

Node& AddChallengeArrow(Node& parent, int side) {
  Node& arrow = parent.AddInactiveChild(side < 0 ? "IndicatorLeft" : "IndicatorRight");
  arrow.Add<engine::BoxCollider>(Vec3(2, 1.6f, 0.1f));
  // The clip moves this child and not the arrow, so the collider stays still under the finger.
  Node& face = arrow.AddChild("Face");
  // Only the bubble is mirrored, so the emblem reads the same on both sides. `side` is used as a
  // scale and has to be -1 or 1.
  AddSign(face, "Bubble", MeshOf(ArrowBubble)).SetScale({side, 1, 1});
  face.AddChild("Emblem")
      .SetLocalPosition({0, 0, -2 * kLayerGap})
      .Add<render::Sprite>(Symbol(Picture::kChallenge).texture, Vec2(0.9f));

  auto& animator = arrow.Add<motion::Animator>();
  animator.default_clip = "nudge";
  animator.AddClip("nudge", 0.9s, motion::Wrap::kLoop).Move(face, [](float t) {
    return motion::Pose{.shift = {0.12f * motion::Wave(t), 0, 0}};
  });
  return arrow;
}

engine::Template FriendMarkerTemplate(int pictures) {
  return {"FImage " + std::to_string(pictures), [pictures](Node& marker) {
            for (int i = 0; i < pictures; ++i) {
              // Centres the row: 3 pictures are at -1.25, 0 and 1.25, and 2 are at -0.625 and
              // 0.625. The division has to be a float one, or an even row would be off centre.
              AddSign(marker, "Picture", MeshOf(PictureDisc))
                  .SetLocalPosition({kPictureStep * (i - (pictures - 1) / 2.f), 0, 0})
                  .SetScale(kPictureSize)
                  .Add<engine::BoxCollider>(Vec3(1, 1, 0.1f));
            }
            // Added after the pictures, so that child i is picture i; its z still puts it behind
            // them. The loop below has to follow, as it reaches only the parts that exist by then.
            AddSign(marker, "Bubble", MeshOf(MarkerBubble, pictures));
            // Neither the ground nor a bush hides it.
            for (auto* part : marker.FindAllBelow<render::MeshRenderer>())
              part->material.on_top = true;
          }};
}

}  // namespace art
