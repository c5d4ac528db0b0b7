// The parts of Pimo in each world. Each is modelled around the joint it turns on, facing +z; the
// limbs are those of the right side.
#pragma once

#include "art/kit/model.h"

namespace art {

// The joints, from the middle of the body.
inline constexpr engine::Vec3 kEyeJoint{0, 0.13f, 0.27f};
inline constexpr engine::Vec3 kCrownJoint{0, 0.32f, -0.02f};
inline constexpr engine::Vec3 kShoulderJoint{0.31f, -0.02f, 0.02f};

Model PimoBody(int world);
Model PimoEyes(int world);
Model PimoCrown(int world);  // A sprout, an aerial or a tuft.
Model PimoArm(int world);
Model PimoFoot(int world);

}  // namespace art
