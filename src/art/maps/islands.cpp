/*
 * Builds each map island as a small node tree with its own Animator. AddIsland makes the shared
 * part, a root, a body and the tilted land, and fills "Entry" and "Idle"; the public functions
 * then hang their own parts on the body or the land and add motion to the clips. What hangs on the
 * body follows its bobbing but not the land's tilt, while parts on the land share both. The last
 * cloud is a plain part that goes through none of this.
 */
#include "art/maps/islands.h"

#include "art/heroes/pimo.h"
#include "art/maps/island_scenery.h"
#include "art/maps/landmarks.h"
#include "art/ui/theme.h"
#include "art/worlds/props.h"
#include "engine/motion/animator.h"

namespace art {
namespace {

using engine::Node;
using engine::Vec3;
using motion::Animator;
using motion::Ease;
using motion::Keys;
using motion::Pose;
using motion::Wave;
using motion::Wrap;

// Towards the camera, which then sees the top.
constexpr float kTilt = -23;
// Not zero, because a node scaled to nothing would have a transform without an inverse.
constexpr Vec3 kGone{0.001f};

// The clip references are still used after AddLockedIsland has added "Unlock", so they rely on the
// Animator keeping its clips in place when it gets another.
struct Island {
  Node& root;
  Node& body;  // What the clips move.
  Node& land;
  Animator& animator;
  Animator::Clip &entry, &idle, &tap;
};

// "Tap" is left empty for the caller to fill. Times grow with the world, so islands don't move in
// step: world 0 enters in 1.1 s and idles in 7 s, world 2 in 1.4 s and 8.8 s.
Island AddIsland(Node& parent, std::string name, Diorama (*make)(int), int world) {
  Node& root = parent.AddInactiveChild(std::move(name));
  Node& body = root.AddChild("Body");
  Node& land = AddDiorama(body, make, world).SetLocalRotation(engine::Euler(kTilt, 0, 0));
  auto& animator = root.Add<Animator>();
  animator.default_clip = "Idle";

  auto& entry = animator.AddClip("Entry", 1.1s + 0.15s * world);
  entry.Move(body, Keys({{0, {{0, -5, 0}, {0, -70, 0}, kGone}}, {1, {}, Ease::kOutBack}}));
  auto& idle = animator.AddClip("Idle", 7s + 0.9s * world, Wrap::kLoop);
  idle.Move(body, [](float t) {
    return Pose{{0, 0.11f * Wave(2 * t), 0}, {0, 5 * Wave(t), 0.8f * Wave(2 * t)}};
  });
  return {root, body, land, animator, entry, idle, animator.AddClip("Tap", 0.55s)};
}

Model GoldenPadlock() { return Padlock(engine::Rgb(0xF59A1E), engine::Rgb(0xFFD84A)); }

Model LastCloud() {
  return Cloud(1, /*sides=*/28).Scaled(2.8f).At(0, -1, 0) +
         Balloons().Scaled(2.6f).At(0.3f, -0.2f, 0);
}

// Width grows as height shrinks, which keeps the volume nearly constant: 1.07 * 0.9 * 1.07 is
// about 1.03. The first and last keys are the rest pose, so a tap ends without a jump.
motion::Track Bounce() {
  return Keys({{0, {}},
               {0.22f, {.shift = {0, -0.25f, 0}, .scale = {1.07f, 0.9f, 1.07f}}, Ease::kOutQuad},
               {0.6f, {.shift = {0, 0.3f, 0}, .scale = {0.98f, 1.08f, 0.98f}}},
               {1, {}}});
}

// It dies away by the end.
Pose Rattle(float t, float degrees) { return {.turn = {0, 0, degrees * Wave(3 * t) * (1 - t)}}; }

void AddFog(const Island& island, Animator::Clip& unlock) {
  constexpr Vec3 kPlaces[] = {{-1.75f, -1.15f, -3.2f}, {1.8f, -1.35f, -3.2f}, {2.4f, 2, -0.5f}};
  for (int i = 0; i < std::ssize(kPlaces); ++i) {
    const Vec3 at = kPlaces[i];
    Node& cloud = AddPart(island.body, "Cloud",
                          MeshOf(
                              +[](int seed) { return Cloud(seed); }, i),
                          {.gloss = 0});
    cloud.SetLocalPosition(at).SetScale(at.y < 0 ? 1.15f : 0.9f);
    // `at` is copied, since the clip uses it after the loop has ended.
    island.idle.Move(cloud, [at](float t) { return Pose{.shift = {0.1f * at.x * Wave(t), 0, 0}}; });
    // The fog waits until the padlock has stopped rattling, then parts sideways, each cloud by its
    // own x.
    unlock.Move(cloud, Keys({{0.45f, {}}, {1, {.shift = {at.x, 0, 0}, .scale = kGone}}}));
  }
}

}  // namespace

Node& AddOpenIsland(Node& parent, int world) {
  constexpr float kPimoSize = 1.2f;
  const Island island = AddIsland(parent, "Open", IslandOf, world);
  island.tap.Move(island.body, Bounce());
  AddPart(island.land, std::string(kSatellitesName), MeshOf(SatellitesOf, world));

  Node& pimo = AddPimo(island.land, world);
  // The depth of the feet is in Pimo's own units, so it is scaled with him before it lifts him
  // onto the ground.
  pimo.SetLocalPosition(kPimoOnIsland + engine::kUp * (kPimoFeetDepth * kPimoSize + 0.05f))
      .SetLocalRotation(engine::Euler(12, 180, 0))
      .SetScale(kPimoSize);
  auto& moods = pimo.Get<Animator>();
  island.idle.Also([&moods](float t) { moods.CrossFade(t < 0.4f ? "wave" : "idle"); });
  island.tap.Also([&moods](float) { moods.CrossFade("cheer"); });
  return island.root;
}

Node& AddLockedIsland(Node& parent, int world) {
  const Island island = AddIsland(parent, "Locked", LockedIslandOf, world);
  Node& lock = AddPart(island.body, "Padlock", MeshOf(GoldenPadlock), {.gloss = 0.4f});
  lock.SetLocalPosition({0, 0.15f, -4}).SetScale(2.1f);
  island.idle.Move(lock, [](float t) { return Pose{.turn = {0, 14 * Wave(2 * t), 0}}; });
  island.tap.Move(lock, [](float t) { return Rattle(t, 24); });
  // The body leans against the lock and, as its parent, takes 2.5 of the lock's 24 degrees back.
  island.tap.Move(island.body, [](float t) { return Rattle(t, -2.5f); });

  auto& unlock = island.animator.AddClip("Unlock", 1.8s);
  unlock.Move(lock,
              [burst = Keys({{0.45f, {}},
                             {0.6f, {.shift = {0, 1, 0}, .scale = Vec3(1.4f)}, Ease::kOutQuad},
                             {0.9f, {{0, -5, 0}, {0, 0, 120}, kGone}, Ease::kInQuad}})](float t) {
                // Run backwards, the rattle swells instead of dying away: at t = 0.225 it has half
                // its full strength.
                return t < 0.45f ? Rattle(1 - t / 0.45f, 26) : burst(t);
              });
  // A whole turn ends in the pose it began with. It starts as the padlock reaches its highest
  // point.
  unlock.Move(island.land, Keys({{0.6f, {}}, {1, {.turn = {0, 360, 0}}}}));
  AddFog(island, unlock);
  return island.root;
}

Node& AddLastCloud(Node& parent) {
  Node& cloud = AddPart(parent, "LastCloud", MeshOf(LastCloud), {.gloss = 0});
  cloud.AddChild("Text")
      .SetLocalPosition({0, -0.9f, -2})
      .Add<render::Text3D>("To be continued...", 0.48f, palette::kInk);
  return cloud;
}

Node& AddTeaserIsland(Node& parent) {
  // The 0 gives the teaser the timing of world 0.
  const Island island = AddIsland(parent, "Teaser", TeaserIsland, 0);
  island.tap.Move(island.body, Bounce());
  return island.root;
}

}  // namespace art
