#pragma once

#include "engine/scene/node.h"

namespace motion {

// Free flight under gravity, colliding with nothing. It starts kinematic: moved only by others.
class Body : public engine::Component {
 public:
  bool Kinematic() const { return kinematic_; }
  // Going kinematic forgets all movement.
  void SetKinematic(bool kinematic);

  // Both do nothing to a kinematic body.
  void AddImpulse(engine::Vec3 impulse);
  void AddTorqueImpulse(engine::Vec3 impulse);

  float mass = 1;
  float gravity = 9.81f;
  float fastest_spin = 12;  // Radians a second.

 private:
  void OnUpdate() override;

  bool kinematic_ = true;
  engine::Vec3 velocity_{0};
  engine::Vec3 spin_{0};
};

}  // namespace motion
