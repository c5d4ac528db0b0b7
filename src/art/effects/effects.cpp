/*
 * Describes bursts, trails and drifting air as templates, each a name with a builder that fills a
 * node when it is run. Emitters are made in layers: Bits, Stars and Dust give shape and colour,
 * Thrown and Trail set how a copy moves, and a template may change it once more before Emit hangs
 * it on a child. Later layers overwrite earlier ones, so their order counts. The builders keep
 * `world` by value, as they outlive the call that made them.
 */
#include "art/effects/effects.h"

#include "art/heroes/pimo.h"
#include "art/kit/shapes.h"
#include "art/worlds/palette.h"
#include "engine/motion/animator.h"
#include "engine/render/particles.h"

namespace art {
namespace {

using engine::Color;
using engine::kWhite;
using engine::Node;
using engine::Rgb;
using engine::Template;
using engine::Vec3;
using render::Blend;
using render::Emitter;

// 0.06 above the feet, for a node whose origin is kPimoFeetDepth above them.
constexpr Vec3 kAtFeet{0, 0.06f - kPimoFeetDepth, 0};
constexpr Color kGold = Rgb(0xFFD84A);

// These shapes are one unit across or long, so an emitter's `size` is the particle's extent in the
// scene.
Model Sparkle() { return Flat(Star(4, 0.5f, 0.13f)); }
Model Starlet() { return Flat(Star(5, 0.5f, 0.25f)); }
Model Disc() { return Flat(Circle(0.5f, 10)); }
Model Ball() { return Sphere(0.5f, 12).Glowing(0.45f); }
Model Chip() { return Sphere(0.5f, 4).Faceted(); }
Model Petal() {
  return Flat(Symmetric({{0, 0.5f}, {0.24f, 0.25f}, {0.28f, -0.1f}, {0.12f, -0.42f}, {0, -0.5f}}));
}

Model Ripple() {
  // Only the middle ring, at 0.92, is visible: the band fades quickly towards 1 and softly towards
  // 0.62. The tolerance allows for rounding in the length. The outer radius of 1 makes the scale
  // in AddRipple the radius itself.
  return Lathe({{1, 0}, {0.92f, 0}, {0.62f, 0}}, 24).Painted([](Vec3 at, Vec3) {
    return kWhite.WithAlpha(std::abs(glm::length(at) - 0.92f) < 0.01f ? 0.9f : 0);
  });
}

// What flies about in a world: petals, sparks or snow.
Emitter Bits(int world) {
  Emitter bits{.spin = {-220, 220}};
  // Worlds are compared by order as well as by name, here and in AmbientEffect, so renumbering
  // them changes what flies.
  if (world <= kDreamVilla) {
    bits.shape = MeshOf(Petal);
    bits.colors = {Rgb(0xFF9EC4), Rgb(0xFFD0E2), kWhite, Rgb(0xFFE27A)};
  } else if (world == kRoboCharge) {
    bits.shape = MeshOf(Sparkle);
    bits.colors = {PaletteOf(world).accent, Rgb(0xFF8AE0), kGold};
  } else {
    bits.shape = MeshOf(Disc);
    bits.colors = {kWhite, Rgb(0xD5ECFF), Rgb(0xA8DCFF)};
  }
  return bits;
}

// A fountain of `count` of them, which falls back.
Emitter Thrown(Emitter what, int count, float speed, float size) {
  what.burst = count;
  what.lifetime = {0.55f, 0.95f};
  what.spread = {10, 65};
  // The arguments are the upper ends and 0.6 of them the lower: a speed of 9 gives 5.4 to 9. The
  // lifetime is fixed above, so a caller that wants another must set it afterwards.
  what.speed = {speed * 0.6f, speed};
  what.gravity = {0, -7, 0};
  what.drag = 1.2f;
  what.size = {size * 0.6f, size};
  what.fade_in = 0;
  return what;
}

Emitter Stars() {
  return {.spin = {-260, 260}, .shape = MeshOf(Starlet), .colors = {kGold, Rgb(0xFFF3B0), kWhite}};
}

Emitter Dust(int world) {
  const Color color = world == kRoboCharge ? Rgb(0x9FF3FF)
                      : world == kLostYeti ? Rgb(0xCFE6FF)
                                           : Rgb(0xFFF6DE);
  return {.lifetime = {0.35f, 0.55f},
          .drag = 4,
          .shape = MeshOf(Disc),
          .colors = {color.WithAlpha(0.85f)},
          .size = {0.12f, 0.22f},
          .end_size = 1.5f,
          .fade_out = 0.7f};
}

Emitter DustRing(int world) {
  Emitter ring = Dust(world);
  ring.burst = 12;
  // Wide angles, against 10 to 65 in Thrown, send the puffs out almost level.
  ring.spread = {72, 84};
  ring.speed = {2, 2.8f};
  return ring;
}

Emitter Trail(Emitter what, float rate) {
  // Sets a rate but no end; RunEffect makes the trail loop and SlideEffect gives it a duration.
  what.rate = rate;
  what.box = {0.3f, 0, 0.1f};
  what.spread = {0, 50};
  what.speed = {0.4f, 1};
  return what;
}

void Emit(Node& effect, Emitter emitter, Vec3 at = Vec3(0)) {
  effect.AddChild("Particles").SetLocalPosition(at).Add<render::Particles>(std::move(emitter));
}

// A ring that runs outwards over the ground.
void AddRipple(Node& effect, Color color, float radius, Vec3 at) {
  Node& ripple = AddPart(effect, "Ripple", MeshOf(Ripple), render::Unlit(color, Blend::kAlpha));
  // Raised a little, so that it does not share a plane with the ground and flicker.
  ripple.SetLocalPosition(at + Vec3(0, 0.03f, 0));
  auto& animator = ripple.Add<motion::Animator>();
  animator.default_clip = "spread";
  animator.AddClip("spread", 0.5s).Move(ripple, [radius](float t) {
    // Grows from a quarter of the radius to the whole, fast at first: 2.2 starts at 0.55. The
    // opacity holds longer than a straight fade and is still 0.75 at half time.
    return motion::Pose{.scale = Vec3(radius * (0.25f + 0.75f * Eased(motion::Ease::kOutCubic, t))),
                        .opacity = 1 - t * t};
  });
}

Emitter Flash(Color color, float size) {
  return {.burst = 1,
          .lifetime = 0.35f,
          .shape = MeshOf([] { return Glow(0.5f, kWhite, 0.15f); }),
          .blend = Blend::kAdditive,
          .colors = {color},
          .size = size,
          .end_size = 1.6f,
          .fade_out = 0.85f};
}

Emitter Billows(int count, std::vector<Color> colors, render::Range lifetime, float speed) {
  // Gravity points up here, so the puffs rise once the drag has spent their burst.
  return {.burst = count,
          .lifetime = lifetime,
          .spread = {0, 100},
          .speed = {speed * 0.4f, speed},
          .gravity = {0, 2.5f, 0},
          .drag = 4,
          .shape = MeshOf(Ball),
          .solid = true,
          .colors = std::move(colors),
          .size = {0.5f, 0.9f},
          .fade_in = 0.15f,
          .fade_out = 0.6f};
}

}  // namespace

Template RunEffect(int world) {
  return {"RunEffect", [world](Node& effect) {
            Emitter dust = Trail(Dust(world), 14);
            dust.loops = true;
            // Set back by 0.2 along z, so that the dust rises behind the hero.
            Emit(effect, dust, kAtFeet - Vec3(0, 0, 0.2f));
          }};
}

Template SlideEffect(int world) {
  return {"SlideEffect", [world](Node& effect) {
            // Copies, since the elements of the list are const and each is changed below. Half a
            // second gives about 18 puffs and 10 bits.
            for (Emitter trail : {Trail(Dust(world), 36), Trail(Bits(world), 20)}) {
              trail.duration = 0.5f;
              trail.lifetime = {0.3f, 0.55f};
              Emit(effect, trail, kAtFeet);
            }
          }};
}

Template JumpEffect(int world) {
  return {"JumpEffect", [world](Node& effect) {
            // It is shown as the hero lands, a little sunk into the cube.
            const Vec3 ground = kAtFeet + Vec3(0, 0.4f, 0);
            Emit(effect, DustRing(world), ground);
            Emit(effect, Thrown(Stars(), 6, 3.5f, 0.22f), ground);
          }};
}

Template PowerDropEffect(int world) {
  return {"PowerDropEffect", [world](Node& effect) {
            // Here y = 0 is the ground itself and not a hero's centre, so the node belongs on the
            // surface.
            AddRipple(effect, kWhite, 0.95f, Vec3(0));
            Emit(effect, DustRing(world), {0, 0.08f, 0});
            Emit(effect, Thrown(Bits(world), 10, 4.2f, 0.2f));
          }};
}

Template BlastEffect(int world) {
  return {"BlastEffect", [world](Node& effect) {
            constexpr Vec3 kAtMine{0, -0.3f, 0};
            const WorldPalette& palette = PaletteOf(world);
            const Emitter debris{.spin = {200, 600},
                                 .shape = MeshOf(Chip),
                                 .solid = true,
                                 .colors = {palette.ground, palette.soil, Rgb(0x3A3560)}};
            AddRipple(effect, Rgb(0xFFE9A8), 2.2f, {0, -0.5f, 0});
            Emit(effect, Flash(Rgb(0xFFC860), 3), {0, 0.4f, 0});
            // The fire lives 0.7 seconds at most and the smoke below at least 0.8, so grey is left
            // when the flames are gone.
            Emit(effect, Billows(12, {kGold, Rgb(0xFF8A2E), Rgb(0xFF5436)}, {0.45f, 0.7f}, 5.5f),
                 kAtMine);
            Emit(effect, Billows(8, {Rgb(0x6C6690), Rgb(0x9892B8)}, {0.8f, 1.15f}, 3.6f), kAtMine);
            Emit(effect, Thrown(debris, 14, 7.5f, 0.2f), kAtMine);
          }};
}

Template HomeIdleEffect(int world) {
  return {"HomeIdleEffect", [world](Node& effect) {
            // Prewarmed, so the sparkles are already there when it first shows. At 4 a second and
            // 1 to 1.6 seconds each, about five live at a time.
            Emit(effect,
                 {.rate = 4,
                  .loops = true,
                  .prewarmed = true,
                  .lifetime = {1, 1.6f},
                  .box = {1.4f, 0.8f, 1.4f},
                  .spread = {0, 10},
                  .speed = {0.3f, 0.6f},
                  .follows_node = true,
                  .shape = MeshOf(Sparkle),
                  .colors = {PaletteOf(world).second_accent, Rgb(0xFFF6C8)},
                  .size = {0.2f, 0.4f},
                  .fade_in = 0.3f},
                 {0, 0.7f, 0});
          }};
}

Template HomeGrabEffect(int world) {
  return {
      "HomeGrabEffect", [world](Node& effect) {
        // The home shows this for little more than half a second.
        for (Emitter burst : {Thrown(Stars(), 16, 9, 0.5f), Thrown(Bits(world), 18, 8, 0.32f)}) {
          // Comes after Thrown, which would let them live for up to 0.95 seconds.
          burst.lifetime = {0.42f, 0.55f};
          Emit(effect, burst, {0, 0.5f, 0});
        }
        AddRipple(effect, kGold, 2, Vec3(0));
        Emit(effect, Flash(Rgb(0xFFE9A0, 0.7f), 3), {0, 1, 0});
      }};
}

Template AmbientEffect(int world) {
  return {"AmbientEffect", [world](Node& effect) {
            const bool rises = world == kRoboCharge;
            Emitter air = Bits(world);
            air.rate = world >= kLostYeti ? 22 : 7;
            // Without prewarming the box would take seconds to fill, as each bit lives for 5 to 8.
            // At 7 a second about 45 are in the air, at 22 about 140.
            air.loops = air.prewarmed = true;
            air.lifetime = {5, 8};
            air.box = {18, 10, 18};
            air.direction = {0, rises ? 1 : -1, -0.4f};
            air.spread = {0, 20};
            air.speed = {0.35f, 0.8f};
            air.sway = 0.3f;
            air.spin = {-70, 70};
            air.size = world >= kLostYeti ? render::Range(0.04f, 0.1f) : render::Range(0.1f, 0.19f);
            air.fade_out = 0.2f;
            Emit(effect, air);
          }};
}

Node& AddEffect(Node& parent, const Template& effect) {
  // Built while inactive, so that nothing plays until the caller activates the copy. Each call
  // adds another one.
  Node& copy = parent.AddInactiveChild(effect.name);
  effect.build(copy);
  return copy;
}

}  // namespace art
