#include "art/board/home.h"

#include "art/effects/effects.h"
#include "art/kit/shapes.h"
#include "art/worlds/palette.h"
#include "art/worlds/props.h"
#include "engine/motion/animator.h"
#include "engine/scene/camera.h"

namespace art {
namespace {

using engine::Node;
using engine::Vec3;
using motion::Ease;
using motion::Pose;
using motion::Wave;

constexpr float kYawToCamera = 72;
constexpr float kAside = 26;  // Shows a building's second wall.
constexpr float kSize = 1.3f;
// Leaning back shows the camera more of its front than of its roof.
constexpr float kLean = 14;

// On the board's far corner there is no room over the hero's head. What the prize would rise above
// the picture, it moves aside instead.
void KeepInView(Node& prize) {
  constexpr float kHeadroom = 1.2f;     // In the prize's own units.
  constexpr Vec3 kDodge{1.6f, -1, -1};  // As the camera sees it.
  const auto* camera = engine::Camera::Main();
  if (!camera) return;
  const float seen_at = (camera->View() * engine::Vec4(prize.Position(), 1)).y;
  const float size = prize.Parent()->Scale().y * prize.Scale().y;
  const float excess = seen_at + kHeadroom * size - camera->half_height;
  if (excess > 0) prize.SetPosition(prize.Position() + camera->node().Rotation() * kDodge * excess);
}

void BuildHome(Node& home, int world) {
  home.tag = "EndObject";
  Node& shadow = AddShadow(home, 0.66f, 0.4f);
  Node& prize = home.AddChild("Prize").SetLocalPosition({-0.1f, 0.12f, 0});
  prize.SetLocalRotation(engine::Euler(0, 0, -kLean)).SetScale(kSize);
  AddPart(prize, "Model", MeshOf(HomeOf, world))
      .SetLocalRotation(
          engine::Euler(0, world == kRoboCharge ? kYawToCamera : kYawToCamera + kAside, 0));
  AddEffect(home, HomeIdleEffect(world)).name = "pfx_point_B_idle";
  AddEffect(home, HomeGrabEffect(world)).name = "pfx_point_B_grab";

  auto& animator = home.Add<motion::Animator>();
  animator.default_clip = "Idle";
  animator.AddClip("Idle", 3s, motion::Wrap::kLoop).Move(prize, [](float t) {
    return Pose{.shift = {0, 0.04f + 0.04f * Wave(2 * t), 0}, .turn = {0, 9 * Wave(t), 0}};
  });
  // It leaps out of the hero's way, twirls, and hangs over the hero's head.
  animator.AddClip("Win", 1.4s)
      .Move(prize, motion::Keys({
                       {0, {}},
                       {0.08f, {.scale = {1.2f, 0.75f, 1.2f}}},
                       {0.36f, {{0, 1.55f, 0}, {0, 300, 0}, {0.7f, 0.9f, 0.7f}}, Ease::kOutCubic},
                       {0.62f, {{0, 1.35f, 0}, {0, 360, 0}, Vec3(0.8f)}},
                       {1, {{0, 1.45f, 0}, {0, 360, 0}, Vec3(0.8f)}},
                   }))
      .Move(shadow, motion::Keys({{0, {}}, {0.3f, {.opacity = 0}}}))
      .Also([&prize](float) { KeepInView(prize); });
}

}  // namespace

engine::Template HomeTemplate(int world) {
  return {"Home", [world](Node& home) { BuildHome(home, world); }};
}

}  // namespace art
