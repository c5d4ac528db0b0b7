/*
 * Assembles the hero from the costume parts and gives it its animation clips. AddPimo builds the
 * node tree first, since the clip builders address the parts through the Rig that BuildRig
 * returns. Clips move only nodes below "Rig", which leaves the model's own node free for Footing
 * to lift and the shadow free of squashing. StandOnCubes needs a node made by AddPimo, because
 * Footing looks up its "Shadow" child, and that node must have a parent. The shield bubble is a
 * separate tree with its own Animator.
 */
#include "art/heroes/pimo.h"

#include <cmath>

#include "art/board/marks.h"
#include "art/heroes/costumes.h"
#include "art/kit/shapes.h"
#include "art/worlds/palette.h"
#include "engine/motion/animator.h"
#include "engine/scene/picking.h"

namespace art {
namespace {

using engine::Node;
using engine::Vec3;
using motion::Animator;
using motion::Ease;
using motion::Keys;
using motion::Pose;
using motion::Track;
using motion::Wave;
using motion::Wrap;

// Applies to "Rig" only, whose origin is at the feet, so a larger Pimo grows upwards and the
// shadow keeps its own radius.
constexpr float kSize = 1.12f;
constexpr float kShadowRadius = 0.44f;

// The left limbs hang under mirrored nodes, so one pose means the same on both sides.
struct Rig {
  Node& whole;  // Turns and squashes about the feet.
  Node& body;
  Node& crown;
  Node& right_arm;
  Node& left_arm;
  Node& right_foot;
  Node& left_foot;
};

class Blink : public engine::Component {
  void OnLateUpdate() override {
    constexpr double kEvery = 3.7;
    constexpr double kShut = 0.11;
    // Shut for 0.11 s in every 3.7 s; the added 1 puts the first blink at 2.7 s on the clock
    // rather than at 0. This sets the eyes' whole scale every frame, so a clip must not scale that
    // node.
    node().SetScale({1, std::fmod(engine::Time().now + 1, kEvery) < kShut ? 0.15f : 1, 1});
  }
};

// On the model's node: lifts it onto the mark that it is over, and keeps its shadow on the cube.
class Footing : public engine::Component {
  void OnLateUpdate() override {
    constexpr float kReach = 3;
    constexpr float kStepRate = 24;
    // Measured from the parent, since this component moves the model's own node, and a ray from
    // there would feed the lift back into itself.
    const Vec3 above = node().Parent()->Position() + Vec3(0, 0.2f, 0);
    const auto hit = engine::Raycast({above, -engine::kUp}, kReach);
    const bool has_ground = hit && hit->node->tag != "Blank";

    const float tread = has_ground ? TreadHeight(*hit->node) : 0;
    // Exponential easing covers the same ground at any frame rate: a frame of 1/60 s closes 33% of
    // the gap, one of 1/30 s closes 55%, which is what two short ones make.
    const float part = 1 - std::exp(-kStepRate * engine::Time().delta);
    node().SetLocalPosition(engine::Lerp(node().LocalPosition(), tread * engine::kUp, part));

    Node& shadow = node().Child("Shadow");
    // Standing, the ray is 0.2 + 0.5 = 0.7 long, and opacity stays full up to 0.75. It then falls
    // to 0.25 at the full reach of 3, and is 0 over a "Blank" or nothing.
    shadow.opacity = has_ground ? std::min(1.25f - hit->distance / kReach, 1.f) : 0;
    // Placed after the lift above, which would otherwise carry the shadow, a child of this node,
    // off the ground.
    if (has_ground) shadow.SetPosition(hit->point).SetRotation(engine::kNoRotation);
  }
};

// Taller and thinner for a positive `amount`, at the same volume.
Vec3 Stretch(float amount) { return {1 - amount / 2, 1 + amount, 1 - amount / 2}; }

// Half a wave without its sign is one arc for each unit of `phase`, touching 0 at whole numbers,
// as feet do on landing.
float Hop(float phase) { return std::abs(Wave(phase / 2)); }

Track Held(Pose pose) {
  return [pose](float) { return pose; };
}

// Positive degrees lift the arm outwards from its rest pose. In a looping clip `beats` must be
// whole, or the arm jumps when t starts again.
Track Raised(float degrees, float flutter = 0, float beats = 1) {
  return [=](float t) { return Pose{.turn = {0, 0, degrees + flutter * Wave(beats * t)}}; };
}

Animator::Clip& MoveArms(Animator::Clip& clip, const Rig& rig, const Track& track) {
  return clip.Move(rig.right_arm, track).Move(rig.left_arm, track);
}

Rig BuildRig(Node& pimo, int world) {
  const auto part = [world](Node& parent, const char* name, Model (*make)(int), Vec3 at) -> Node& {
    return AddPart(parent, name, MeshOf(make, world), {.gloss = 0.2f}).SetLocalPosition(at);
  };
  const auto mirror = [](Node& parent) -> Node& {
    // The scale of -1 mirrors position as well as shape, so the left limbs use the right side's
    // mesh and joint unchanged.
    return parent.AddChild("Left").SetScale({-1, 1, 1});
  };
  constexpr Vec3 kAnkle{0.15f, 0, 0};
  Node& whole = pimo.AddChild("Rig").SetLocalPosition({0, -kPimoFeetDepth, 0}).SetScale(kSize);
  Node& body = part(whole, "Body", PimoBody, {0, 0.43f, 0});
  Node& eyes = part(body, "Eyes", PimoEyes, kEyeJoint);
  eyes.Add<Blink>();
  // A blink is no motion to follow; a step is, and the body takes the eyes along.
  eyes.Get<render::MeshRenderer>().ambient = true;
  // Braces evaluate from left to right, so the order here must match the fields of Rig, and it
  // also fixes the order of the children.
  return {whole,
          body,
          part(body, "Crown", PimoCrown, kCrownJoint),
          part(body, "Arm", PimoArm, kShoulderJoint),
          part(mirror(body), "Arm", PimoArm, kShoulderJoint),
          part(whole, "Foot", PimoFoot, kAnkle),
          part(mirror(whole), "Foot", PimoFoot, kAnkle)};
}

void AddRun(Animator& animator, const Rig& rig) {
  const auto stride = [](float offset) -> Track {
    return [offset](float t) {
      // The lift runs a quarter turn ahead of the forward shift and is cut off below 0, so the
      // foot is in the air while it moves forward and on the ground while it moves back.
      return Pose{
          .shift = {0, 0.11f * std::max(Wave(t + offset + 0.25f), 0.f), 0.19f * Wave(t + offset)},
          .turn = {-28 * Wave(t + offset), 0, 0}};
    };
  };
  const auto swing = [](float offset) -> Track {
    return [offset](float t) { return Pose{.turn = {55 * Wave(t + offset), 0, 10}}; };
  };
  animator.AddClip("run", 0.5s, Wrap::kLoop)
      .Move(rig.body,
            [](float t) {
              return Pose{{0, 0.07f * Hop(2 * t), 0},
                          {4, 7 * Wave(t), 5 * Wave(t)},
                          Stretch(0.1f * Hop(2 * t) - 0.05f)};
            })
      .Move(rig.crown,
            [](float t) {
              return Pose{.turn = {-14 + 14 * Wave(2 * t), 0, -12 * Wave(t)}};
            })
      .Move(rig.right_foot, stride(0))
      .Move(rig.left_foot, stride(0.5f))
      .Move(rig.right_arm, swing(0))
      .Move(rig.left_arm, swing(0.5f));
}

void AddTurn(Animator& animator, const Rig& rig) {
  // Crouch, leap, landing and rest. First and last poses are neutral, so the clip joins on to
  // others; the leap's peak comes at 0.48 * 0.75 = 0.36 s.
  MoveArms(animator.AddClip("turn_Right+Left", 0.75s), rig,
           Keys({{0, {}}, {0.45f, {.turn = {0, 0, 75}}}, {1, {}}}))
      .Move(rig.whole,
            Keys({{0, {}},
                  {0.18f, {.scale = Stretch(-0.2f)}},
                  {0.48f, {.shift = {0, 0.24f, 0}, .scale = Stretch(0.14f)}, Ease::kOutQuad},
                  {0.76f, {.scale = Stretch(-0.14f)}, Ease::kInQuad},
                  {1, {}}}));
}

void AddTeleports(Animator& animator, const Rig& rig) {
  // The last pose of one clip and the first of the other, so that Pimo can change place between
  // them without a visible jump. 720 degrees are two whole turns and leave it facing the same way.
  const Pose drawn_out{{0, 0.3f, 0}, {0, 720, 0}, Stretch(0.5f)};
  MoveArms(animator.AddClip("teleport_in", 0.9s), rig, Raised(90))
      .Move(rig.whole,
            Keys({{0, {}}, {0.2f, {.scale = Stretch(-0.22f)}}, {1, drawn_out, Ease::kInQuad}}));
  MoveArms(animator.AddClip("teliport_out", 0.72s), rig,
           Keys({{0.5f, {.turn = {0, 0, 90}}}, {1, {}}}))
      .Move(rig.whole,
            Keys({{0, drawn_out}, {0.75f, {.scale = Stretch(-0.2f)}, Ease::kOutQuad}, {1, {}}}));
}

// The feet are carried off, and the rest of Pimo leans after them.
void AddSlide(Animator& animator, const Rig& rig, std::string name, Vec3 lean) {
  // With a lean of 20 the body rocks between 17 and 23 degrees, and the crown bends 30 more on top
  // of that.
  MoveArms(animator.AddClip(std::move(name), 0.4s, Wrap::kLoop), rig, Raised(65, 25, 2))
      .Move(rig.whole,
            [lean](float t) {
              return Pose{.turn = lean * (1 + 0.15f * Wave(t)), .scale = Stretch(-0.08f)};
            })
      .Move(rig.crown, Held({.turn = lean * 1.5f}));
}

void AddMoods(Animator& animator, const Rig& rig) {
  const Track breathe = [](float t) { return Pose{.scale = Stretch(0.035f * Wave(t))}; };
  const Track sway = [](float t) { return Pose{.turn = {0, 0, 10 * Wave(t)}}; };
  MoveArms(animator.AddClip("idle", 2s, Wrap::kLoop), rig, Raised(0, 6))
      .Move(rig.whole, breathe)
      .Move(rig.crown, sway);
  animator.AddClip("wave", 1.4s, Wrap::kLoop)
      .Move(rig.whole, breathe)
      .Move(rig.body, Held({.turn = {0, 0, 7}}))
      .Move(rig.crown, sway)
      .Move(rig.right_arm, Raised(95, 25, 3));
  MoveArms(animator.AddClip("cheer", 0.6s, Wrap::kLoop), rig, Raised(95, 18, 2))
      .Move(rig.whole,
            [](float t) {
              // On the ground the body is squashed by 0.16, and at the top of the jump it is
              // stretched by 0.28 - 0.16 = 0.12.
              return Pose{.shift = {0, 0.3f * Hop(t), 0}, .scale = Stretch(0.28f * Hop(t) - 0.16f)};
            })
      .Move(rig.crown, sway);
  MoveArms(animator.AddClip("sad", 2.6s, Wrap::kLoop), rig, Raised(-22))
      .Move(rig.whole, breathe)
      .Move(rig.body,
            [](float t) {
              return Pose{{0, -0.03f, 0}, {20, 12 * Wave(t), 0}};
            })
      .Move(rig.crown, Held({.turn = {50, 0, 0}}));
}

// Clear in the middle and bright at the rim, from wherever the board's camera stands.
Model Bubble() {
  const auto film = [](Vec3 at, Vec3) {
    // The fifth power keeps the middle clear: 0.03 at half the radius, 0.33 at 0.8 and 0.73 at
    // 0.94. Colours are kept per vertex, so the disc's rings are crowded near the rim, where the
    // curve is steep.
    const float rim = std::pow(glm::length(at), 5.f);
    return Lerp(engine::Rgb(0x4DC3FF, 0.12f), engine::Rgb(0xA8F0FF, 0.85f), rim);
  };
  const Model disc = Lathe({{1, 0}, {0.94f, 0}, {0.8f, 0}, {0.5f, 0}, {0, 0}}, 28).Painted(film);
  const Model glint =
      Flat(Circle(0.1f, 10)).Scaled(1.9f, 1, 1).Colored(engine::kWhite.WithAlpha(0.8f));
  // Laid out facing +y, the disc is turned to face -z as the Flat glint does.
  return disc.Turned(-90, 0) + glint.At(0, 0.74f, 0).Turned(0, 0, 38);
}

class FaceCamera : public engine::Component {
  void OnLateUpdate() override {
    const auto* camera = engine::Camera::Main();
    if (camera) node().SetRotation(camera->node().Rotation());
  }
};

}  // namespace

Node& AddPimo(Node& parent, int world) {
  constexpr float kLean = 20;
  Node& pimo = parent.AddChild("Pimo");
  const Rig rig = BuildRig(pimo, NearestWorld(world));
  AddShadow(pimo, kShadowRadius, 0.4f).SetLocalPosition({0, -kPimoFeetDepth, 0});

  auto& animator = pimo.Add<Animator>();
  AddRun(animator, rig);
  AddTurn(animator, rig);
  AddTeleports(animator, rig);
  // Each lean tips the head away from the way it slides: -20 about x tilts the top back towards -z
  // while the feet go forward.
  AddSlide(animator, rig, "slide_front", {-kLean, 0, 0});
  AddSlide(animator, rig, "slide_back", {kLean, 0, 0});
  AddSlide(animator, rig, "slide_left", {0, 0, -kLean});
  AddSlide(animator, rig, "slide_right", {0, 0, kLean});
  AddMoods(animator, rig);
  return pimo;
}

void StandOnCubes(Node& pimo) { pimo.Add<Footing>(); }

Node& AddShieldBubble(Node& parent) {
  constexpr float kRadius = 0.66f;
  Node& bubble = parent.AddInactiveChild("ShieldMesh");
  bubble.Add<FaceCamera>();
  Node& film =
      AddPart(bubble, "Film", MeshOf(Bubble), render::Unlit(engine::kWhite, render::Blend::kAlpha));
  // FaceCamera turns the parent, so local -z points to the viewer and the film hangs one radius in
  // front of Pimo instead of cutting through it.
  film.SetLocalPosition({0, 0, -kRadius}).SetScale(kRadius);
  auto& animator = bubble.Add<Animator>();
  animator.default_clip = "wobble";
  animator.AddClip("wobble", 0.9s, Wrap::kLoop).Move(film, [](float t) {
    return Pose{.scale = Stretch(0.04f * Wave(t))};
  });
  return bubble;
}

}  // namespace art
