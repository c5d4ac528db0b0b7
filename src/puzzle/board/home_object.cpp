/*
 * Switches the prize between its idle, taken and vanishing looks by pairing an animation with one
 * of two particle children.
 */
#include "puzzle/board/home_object.h"

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"

namespace puzzle {
namespace {

constexpr float kScale = 0.75f;
constexpr auto kShrinkTime = 0.2s;

}  // namespace

HomeObject* HomeObject::OnBoard() {
  engine::Node* home = engine::FindByTag(kTag);
  return home ? home->Find<HomeObject>() : nullptr;
}

void HomeObject::ShowIdle() {
  // A shrink begun by ShrinkAway may still be running and would work against the scale set next.
  motion::StopTweens(node());
  node().SetScale(kScale).Get<motion::Animator>().CrossFade("Idle");
  ShowEffects(/*idle=*/true, /*grab=*/false);
}

void HomeObject::ShowGrabPFX() {
  node().Get<motion::Animator>().CrossFade("Win");
  ShowEffects(/*idle=*/false, /*grab=*/true);
}

void HomeObject::HideGrabPFX() { ShowEffects(/*idle=*/false, /*grab=*/false); }

void HomeObject::ShrinkAway() { motion::ScaleTo(node(), engine::Vec3(0), kShrinkTime); }

// Both children are set on each call, so the two effects cannot be left showing together.
void HomeObject::ShowEffects(bool idle, bool grab) {
  node().Child("pfx_point_B_idle").SetActive(idle);
  node().Child("pfx_point_B_grab").SetActive(grab);
}

}  // namespace puzzle
