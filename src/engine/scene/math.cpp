/*
 * Wraps glm for the scene's rotations and matrices, with angles taken in degrees.
 */
#include "engine/scene/math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

Quat Euler(float pitch, float yaw, float roll) {
  return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(Radians(degrees), glm::normalize(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) { return glm::quatLookAtLH(glm::normalize(forward), up); }

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the rotation's columns makes the scale act first, along the unturned axes; then comes
  // the turn, then the move held in column 3.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

}  // namespace engine
