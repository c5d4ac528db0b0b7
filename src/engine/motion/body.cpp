/*
 * Integrates gravity, velocity and spin into the node's position and rotation; impulses feed both,
 * and a kinematic body takes no part.
 */
#include "engine/motion/body.h"

#include <algorithm>

namespace motion {

void Body::SetKinematic(bool kinematic) {
  kinematic_ = kinematic;
  if (kinematic) velocity_ = spin_ = engine::Vec3(0);
}

void Body::AddImpulse(engine::Vec3 impulse) {
  if (!kinematic_) velocity_ += impulse / mass;
}

void Body::AddTorqueImpulse(engine::Vec3 impulse) {
  if (!kinematic_) spin_ += impulse / mass;
}

void Body::OnUpdate() {
  if (kinematic_) return;
  const float delta = engine::Time().delta;
  velocity_.y -= gravity * delta;
  node().SetPosition(node().Position() + velocity_ * delta);

  // The cap limits only the turn made here; spin_ keeps its full size.
  const float rate = std::min(glm::length(spin_), fastest_spin);
  // Without spin there is no axis to turn about.
  if (rate <= 0) return;
  const float degrees = rate * delta / engine::Radians(1);
  node().SetRotation(engine::AngleAxis(degrees, spin_) * node().Rotation());
}

}  // namespace motion
