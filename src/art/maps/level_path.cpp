/*
 * Makes the parts of a level map as templates, whose functions build the nodes when a piece is
 * instantiated. A path piece gets its buttons first and its land after them, and both are turned
 * half round, which cancels the turn of the placed piece. New buttons wear the locked look of
 * world 0; LevelBodyMesh and LevelShadowMesh supply the meshes for the look and world a level
 * really has. The challenge block, the marker and the tap effect are separate and share the
 * buttons' measures or colours.
 */
#include "art/maps/level_path.h"

#include <cmath>

#include "art/effects/effects.h"
#include "art/heroes/pimo.h"
#include "art/maps/landmarks.h"
#include "art/maps/path_land.h"
#include "art/maps/path_scenery.h"
#include "art/maps/signs.h"
#include "art/ui/icons.h"
#include "art/worlds/palette.h"
#include "engine/motion/animator.h"
#include "engine/render/particles.h"
#include "engine/scene/picking.h"

namespace art {
namespace {

using engine::Color;
using engine::kWhite;
using engine::Node;
using engine::Rgb;
using engine::Template;
using engine::Vec3;
using motion::Animator;

constexpr Vec3 kButtonSize{2.2f, 1.8f, 1.7f};
// The block is centred on its node, so its top and front are half a size away.
constexpr float kButtonTop = kButtonSize.y / 2;
constexpr float kButtonFront = -kButtonSize.z / 2;
constexpr float kNumberSize = 1.15f;

Node& TurnedRound(Node& node) { return node.SetLocalRotation(engine::Euler(0, 180, 0)); }

// A toy block with a darker panel on its front.
Model Block(Vec3 size, const Shades& shades) {
  // The panel is half a unit smaller than the block each way, which leaves a frame of 0.25 around
  // it.
  const Outline panel = Rounded(Rectangle(size.x - 0.5f, size.y - 0.5f), 0.25f);
  return (Box(size, 0.3f, 2).Gradient(shades.base, shades.light) +
          Flat(panel)
              .Gradient(shades.base, Lerp(shades.base, shades.dark, 0.6f))
              .At(0, 0, -size.z / 2 - 0.02f))
      .Glowing(0.45f);
}

// There are three tones, so `world` must be 0, 1 or 2. LevelBodyMesh passes it through
// NearestWorld first.
Model SolvedBody(int world) {
  constexpr std::array kTones{Tone::kSecondary, Tone::kPrimary, Tone::kBrand};
  return Block(kButtonSize, ShadesOf(kTones[world])) +
         GoldStar().Scaled(1.25f).Turned(kMapPitch, 0).At(0, kButtonTop + 0.5f, -0.1f);
}

// Takes a world it doesn't need in order to fit the table in LevelBodyMesh.
Model NextBody(int /*world*/) {
  return Block(kButtonSize, {Rgb(0xFFE05C), Rgb(0xFF9A1F), Rgb(0xD9600F), kWhite});
}

Model LockedBody(int world) {
  const Color cast = PaletteOf(world).sky_middle;
  return Block(kButtonSize, {Rgb(0xD5D2E6), Rgb(0x9C97BA), Rgb(0x726C96), kWhite})
             .Washed(cast, 0.1f) +
         Padlock(Rgb(0x6F6AA8), Rgb(0xA9A5DC))
             .Scaled(0.95f)
             .Turned(12, 0)
             .At(0, kButtonTop + 0.45f, -0.1f);
}

Model ButtonShadow() { return BlobShadow(1.8f, 0.45f).Scaled(1, 1, 0.85f); }
Model ButtonHalo() { return Laid(Glow(2, Rgb(0xFFE45C), 0.7f, 20)); }

void AddButton(Node& piece, engine::Vec2 place) {
  // x is negated because the piece is placed half turned: a place at x = 3 is stored at -3 and
  // ends up at 3 again. Number, body and shadow are added in the order that the header gives.
  Node& button = TurnedRound(piece.AddChild("Level")).SetLocalPosition({-place.x, place.y, 0});
  // One unit taller than the block and raised by half of that, so it reaches from the block's
  // underside at -0.9 to 1.9. A tap on the star or the padlock on top therefore counts too.
  button.Add<engine::BoxCollider>(kButtonSize + Vec3(0.4f, 1, 0.1f), Vec3(0, 0.5f, 0));
  AddLettering(button, {}, kNumberSize, palette::kInk)
      .node()
      .SetLocalPosition({0, 0, kButtonFront - 0.06f});
  AddPart(button, "Body", MeshOf(LockedBody, 0), {.gloss = 0.3f});
  AddPart(button, "Shadow", MeshOf(ButtonShadow), ShadowMaterial())
      .SetLocalPosition({0, 0.2f - kButtonLift, 0})
      .Get<render::MeshRenderer>()
      .sorting_order = -1;
}

constexpr Vec3 kChestSize{2.7f, 2, 2.2f};

Model ChallengeChest(int world) {
  const Model stud = Sphere(0.14f, 6).Colored(PaletteOf(world).second_accent).Glowing(0.5f);
  // Two studs on the right, half sunk in the front at -1.1. Their mirror images make four.
  const Model studs = stud.At(1.05f, 0.7f, -1.08f) + stud.At(1.05f, -0.55f, -1.08f);
  return Block(kChestSize, ShadesOf(Tone::kDanger)) + studs.Paired();
}

Model Sparkle() { return Flat(Star(5, 0.5f, 0.25f)); }

}  // namespace

std::vector<Template> PathPieceTemplates(int world) {
  std::vector<Template> pieces;
  for (int kind = 0; kind < kStretchKinds; ++kind) {
    // `world` and `kind` are copied, since the function runs after this one has returned.
    pieces.push_back({"Path", [world, kind](Node& piece) {
                        // The buttons have to come before the land: callers find them as the
                        // piece's first four children.
                        for (const engine::Vec2 place : kButtonPlaces) AddButton(piece, place);
                        TurnedRound(AddStretch(piece, world, kind));
                      }});
  }
  return pieces;
}

Template PathEndTemplate(int world) {
  return {"PathEnd", [world](Node& piece) { TurnedRound(AddRoadEnds(piece, world)); }};
}

render::MeshPtr LevelBodyMesh(LevelLook look, int world) {
  // Indexed by LevelLook, so the order must match the enum's.
  constexpr std::array kBodies{SolvedBody, NextBody, LockedBody};
  return MeshOf(kBodies[static_cast<int>(look)], NearestWorld(world));
}

render::MeshPtr LevelShadowMesh(LevelLook look) {
  // Solved and locked levels share the shadow, and just the next one has a halo.
  return MeshOf(look == LevelLook::kNext ? ButtonHalo : ButtonShadow);
}

Template ChallengeBlockTemplate(int world) {
  return {"ChallengeBlock", [world](Node& block) {
            block.Add<engine::BoxCollider>(kChestSize + Vec3(0.3f, 1.2f, 0.4f),
                                           Vec3(0, 0.5f, 0.3f));
            Node& chest = AddPart(block, "Chest", MeshOf(ChallengeChest, world), {.gloss = 0.3f});
            Node& emblem = chest.SetLocalPosition({0, -0.03f, 0.35f}).AddChild("Emblem");
            emblem.SetLocalPosition({0, 0, -kChestSize.z / 2 - 0.06f})
                .Add<render::Sprite>(Symbol(Picture::kChallenge).texture, engine::Vec2(1.6f));
            auto& animator = block.Add<Animator>();
            animator.default_clip = "throb";
            // The clip scales the emblem alone; the chest and its collider keep their size.
            animator.AddClip("throb", 1s, motion::Wrap::kLoop).Move(emblem, [](float t) {
              return motion::Pose{.scale = Vec3(1 + 0.08f * motion::Wave(t))};
            });
          }};
}

// The children are in the order of the worlds, so a world's number is also the index of its Pimo.
// They start inactive, and the caller switches one on.
Node& AddNextLevelMarker(Node& parent) {
  constexpr float kPimoSize = 1.9f;
  Node& marker = parent.AddChild("NextLevelMarker");
  for (int world = 0; world < kWorldCount; ++world) {
    Node& pimo = AddPimo(marker, world);
    pimo.SetLocalPosition({0, kButtonTop + 0.08f + kPimoFeetDepth * kPimoSize, -0.1f})
        .SetLocalRotation(engine::Euler(-14, 180, 0))
        .SetScale(kPimoSize)
        .SetActive(false);
    pimo.Get<Animator>().default_clip = "wave";
    // As a child of this Pimo, the effect is shown and hidden with him.
    pimo.Instantiate(HomeIdleEffect(world)).SetLocalPosition({0, -1.1f, 0});
  }
  return marker;
}

Template LevelTapEffect(int world, bool locked) {
  return {"LevelTapEffect", [world, locked](Node& effect) {
            render::Emitter burst{.burst = 8,
                                  .lifetime = {0.35f, 0.55f},
                                  .box = {1.6f, 0.4f, 0},
                                  .spread = {40, 110},
                                  .speed = {2, 4},
                                  .drag = 3,
                                  .colors = {Lerp(PaletteOf(world).ground, kWhite, 0.8f)},
                                  .size = {0.6f, 1},
                                  .fade_in = 0};
            // The values so far make a small pale puff, for a locked level. An open one replaces
            // most of them with a larger, faster burst of stars that fall, and keeps the box,
            // drag, size and fade.
            if (!locked) {
              burst.burst = 18;
              burst.lifetime = {0.55f, 0.9f};
              burst.spread = {0, 80};
              burst.speed = {7, 12};
              burst.gravity = {0, -10, 0};
              burst.spin = {-260, 260};
              burst.shape = MeshOf(Sparkle);
              burst.colors = {palette::kGold, PaletteOf(world).accent, kWhite};
            }
            effect.Add<render::Particles>(std::move(burst));
          }};
}

}  // namespace art
