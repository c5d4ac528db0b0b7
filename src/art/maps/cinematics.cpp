/*
 * Builds the film as a single clip on the root's Animator, whose time t runs from 0 to 1 over the
 * whole length. The hero, the carrier, the road, the captions and the camera each put their nodes
 * under one set and add their own tracks to that clip. Shifts in those tracks count from where a
 * node was first placed, so an empty pose means back at rest. The hero and the carrier take their
 * middle keys from the same Flight, which keeps them together in the air.
 */
#include "art/maps/cinematics.h"

#include <algorithm>

#include "art/board/cubes.h"
#include "art/effects/effects.h"
#include "art/heroes/pimo.h"
#include "art/maps/island_scenery.h"
#include "art/maps/landmarks.h"
#include "art/ui/layout.h"
#include "art/ui/text.h"
#include "art/worlds/sky.h"
#include "engine/motion/animator.h"

namespace art {
namespace {

using engine::Node;
using engine::Vec3;
using motion::Animator;
using motion::Ease;
using motion::Keys;
using motion::Pose;
using Film = Animator::Clip;

// The beats below are shares of this: kSnatched, at 0.26, comes 2.34 seconds in.
constexpr auto kLength = 9s;
// The story's beats, as parts of the film.
constexpr float kSnatched = 0.26f;
constexpr float kDropped = 0.5f;
constexpr float kLanded = 0.56f;
constexpr float kRoadRises = 0.64f;
constexpr float kSetsOut = 0.8f;

constexpr int kCubes = 7;
constexpr float kCubeSize = 1.3f;
constexpr Vec3 kLastCube{-3.6f, -kCubeSize / 2, -1.75f};
// From where Pimo starts to where he is dropped.
constexpr Vec3 kFarAway{kLastCube.x - (kCubes - 1) * kCubeSize - kPimoOnIsland.x, 0, 0};
constexpr Vec3 kAloft{0, 2.4f, 0};

// Indexed by world and then by cue, so the rows must follow the world numbers and the lines the
// cues in AddCaptions.
constexpr std::array<std::array<const char*, 3>, kWorldCount> kCaptions{
    {{"A fine morning at Dream Villa...", "A gust of wind! Up, up and away!",
      "Help Pimo find the way home!"},
     {"All charged up at Robo Charge...", "Beamed away, and the battery is low!",
      "Guide Pimo back to the charger!"},
     {"A cosy evening by the igloo...", "Here comes the blizzard!", "Lead the lost yeti home!"}}};

// Six rings that widen from 0.45 to 1.3 as they climb. Each is tilted and turned 70 degrees
// further than the last, since level rings would not show that the carrier spins.
Model Whirlwind() {
  Model whirl;
  for (int i = 0; i < 6; ++i) {
    whirl += Torus(0.45f + 0.17f * i, 0.07f, 16, 5)
                 .Turned(8, 70.f * i)
                 .At(0.06f * i, 0.42f * i - 0.6f, 0);
  }
  return whirl.Gradient(engine::Rgb(0xA8DCFF), engine::kWhite).Glowing(0.7f);
}

// What carries Pimo off, around the place where he hangs.
Model CarrierOf(int world) {
  if (world == kDreamVilla) return Balloons().Scaled(2.4f).At(0, 0.2f, 0.3f);
  if (world == kLostYeti) return Whirlwind();
  // The rings below it make a beam, from radius 1 at y = -0.3 to 0.52 at y = 1.2.
  Model saucer = Saucer().Scaled(2.2f).At(0, 2, 0);
  for (int i = 0; i < 4; ++i) {
    saucer += Torus(1 - 0.16f * i, 0.03f, 16, 4)
                  .Colored(PaletteOf(world).accent)
                  .Glowing()
                  .At(0, 0.5f * i - 0.3f, 0);
  }
  return saucer;
}

// The keys that the hero and the carrier share. He first goes almost straight up, with only 12% of
// the way done, and then across at that height. Callers add their own keys before and after, which
// must keep the times in order.
std::vector<motion::Key> Flight() {
  return {{kSnatched, {}},
          {kSnatched + 0.08f, {.shift = kAloft + kFarAway * 0.12f}},
          {kDropped, {.shift = kAloft + kFarAway}}};
}

void AddHero(Node& set, Film& film, int world) {
  constexpr float kSize = 1.25f;
  Node& hero = set.AddChild("Hero").SetLocalPosition(kPimoOnIsland);
  Node& pimo = AddPimo(hero, world);
  pimo.SetLocalPosition({0, kPimoFeetDepth * kSize + 0.05f, 0}).SetScale(kSize);
  pimo.SetLocalRotation(engine::Euler(0, 180, 0));

  const Pose sets_out{.shift = kFarAway, .turn = {0, -80, 0}};
  auto keys = Flight();
  // He lets go at kDropped and the bounce ends 0.03 after kLanded, so he already has his shadow
  // back while it settles. He then turns within 0.02 of the film, and at the end still has 55% of
  // the way before him.
  keys.insert(keys.end(), {{kLanded + 0.03f, {.shift = kFarAway}, Ease::kOutBounce},
                           {kSetsOut - 0.02f, {.shift = kFarAway}},
                           {kSetsOut, sets_out},
                           {1, {kFarAway * 0.55f, sets_out.turn}, Ease::kLinear}});
  film.Move(hero, Keys(std::move(keys))).Also([&pimo](float t) {
    const bool flying = t >= kSnatched && t < kLanded;
    pimo.Child("Shadow").SetActive(!flying);
    pimo.Get<Animator>().CrossFade(t < kSnatched            ? "wave"
                                   : flying                 ? "slide_right"
                                   : t < kRoadRises + 0.06f ? "sad"
                                   : t < kSetsOut           ? "cheer"
                                                            : "run");
  });
}

void AddCarrier(Node& set, Film& film, int world) {
  Node& carrier = set.AddChild("Carrier").SetLocalPosition(kPimoOnIsland + Vec3(0, 0.7f, 0));
  auto keys = Flight();
  // Comes in from the upper right and reaches his place just at kSnatched, where Flight begins.
  keys.insert(keys.begin(), {0.1f, {.shift = {11, 3, 0}}});
  keys.push_back({kRoadRises, {.shift = kFarAway + Vec3(-9, 10, 0)}, Ease::kInQuad});
  const float turns = world == kLostYeti ? 20 : 2;
  film.Move(carrier, Keys(std::move(keys)))
      .Move(AddPart(carrier, "Model", MeshOf(CarrierOf, world), {.gloss = 0.35f}),
            [turns](float t) {
              return Pose{.turn = {0, 360 * turns * t, 0}};
            });
}

// Cube 0 lies at x = -3.6 - 6 * 1.3 = -11.4, which is also where kFarAway puts Pimo; the last one
// lies at kLastCube.
void AddRoad(Node& set, Film& film, int world) {
  for (int i = 0; i < kCubes; ++i) {
    Node& cube = set.Instantiate(CubeTemplate(CubeStyle::kNormal, world));
    cube.SetLocalPosition(kLastCube - engine::kRight * (kCubeSize * (kCubes - 1 - i)))
        .SetScale(kCubeSize);
    // Pimo lands on this one, so it is there from the start.
    if (i == 0) continue;
    // Each takes 0.07 and starts 0.022 after the one before, so about three are on the move at
    // once. The last settles at 0.842, shortly after Pimo sets out.
    const float rises = kRoadRises + 0.022f * i;
    film.Move(cube, Keys({{rises, {.shift = {0, -4, 0}, .scale = Vec3(0.001f)}},
                          {rises + 0.07f, {}, Ease::kOutBack}}));
  }
}

// The rig holds the point to look at and the angle, and the eye only slides along the rig's z. A
// positive dolly brings it nearer: the distance is 21 at the start, 9 when the road begins to rise
// and 20 at the end.
engine::Camera& AddCamera(Node& set, Film& film, int world) {
  Node& rig = set.AddChild("Rig").SetLocalRotation(engine::Euler(17, 0, 0));
  Node& eye = rig.AddChild("CinematicCamera").SetLocalPosition({0, 0, -16});
  auto& camera = eye.Add<engine::Camera>();
  camera.field_of_view = 32;
  camera.near_plane = 1;
  Sky::AddTo(eye, world);

  const Vec3 far_cube = kPimoOnIsland + kFarAway;
  const auto dolly = [](float by) { return Pose{.shift = {0, 0, by}}; };
  film.Move(rig, Keys({{0, {{0, 0.6f, 0}, {0, -22, 0}}},
                       {kSnatched, {{-0.4f, 1.9f, -1}, {0, 4, 0}}},
                       {kDropped, {far_cube + Vec3(0.8f, 3.1f, 0), {0, 8, 0}}},
                       {kRoadRises, {far_cube + Vec3(0.6f, 0.5f, 0), {0, 8, 0}}},
                       {1, {{-4, 0.2f, -1}, {0, 16, 0}}}}))
      .Move(eye, Keys({{0, dolly(-5)},
                       {kSnatched, dolly(1.5f)},
                       {kDropped, dolly(-2)},
                       {kRoadRises, dolly(7)},
                       {1, dolly(-4)}}));
  return camera;
}

void AddCaptions(Node& set, Film& film, int world) {
  // The last cue lies past the end, so that every line has a next cue to fade towards, and the
  // last one stays fully visible when the film stops.
  constexpr std::array kCues{0.f, kSnatched, kRoadRises, 1.1f};
  constexpr float kFade = 0.025f;
  auto& caption = OutlinedText(Corner(Canvas(set, "Captions"), ui::kBottom), {}, kTitleSize);
  film.Also([&caption, world, kCues](float t) {
    const int line = std::ranges::upper_bound(kCues, t) - kCues.begin() - 1;
    caption.SetText(kCaptions[world][line]);
    // Opacity is 0 at a cue, which hides the change of text. At t = 0.25 the next cue is 0.01
    // away, which gives 0.01 / 0.025 = 0.4.
    caption.node().opacity =
        engine::Clamp01(std::min(t - kCues[line], kCues[line + 1] - t) / kFade);
  });
}

// The picture spans y from -1 to 1, so the upper bar covers 0.06 of it and the lower one 0.24; the
// rest of each bar lies outside.
Model Bars() {
  const Model bar = Flat(Rectangle(20, 4)).Colored(palette::kNight);
  return bar.At(0, 2.94f, 0) + bar.At(0, -2.76f, 0);
}

}  // namespace

engine::Camera& BuildCinematic(Node& film, int world) {
  // Must come first, because the number goes on to index the captions.
  world = NearestWorld(world);
  auto& animator = film.Add<Animator>();
  animator.default_clip = "Film";
  animator.play_on_enable = false;
  Film& clip = animator.AddClip("Film", kLength);

  // Stays inactive until all its parts and tracks are in place.
  Node& set = film.AddInactiveChild("Set");
  AddDiorama(set, IslandOf, world);
  set.Instantiate(AmbientEffect(world)).SetLocalPosition({-5, 1, 0});
  AddHero(set, clip, world);
  AddCarrier(set, clip, world);
  AddRoad(set, clip, world);
  AddCaptions(set, clip, world);
  engine::Camera& camera = AddCamera(set, clip, world);
  set.SetActive(true);
  return camera;
}

Node& AddLetterbox(Node& parent) {
  return AddPart(parent, "Letterbox", MeshOf(Bars), render::Unlit());
}

}  // namespace art
