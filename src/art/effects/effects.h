// Particle effects. Each plays from its start whenever its node is activated; whoever shows one
// deactivates or destroys it.
#pragma once

#include "engine/scene/node.h"

namespace art {

// An effect that does not loop is over after this long.
inline constexpr engine::Seconds kEffectLength{1.2f};

// To hang under Pimo's model. Only the first loops.
engine::Template RunEffect(int world);
engine::Template SlideEffect(int world);
engine::Template JumpEffect(int world);

// To stand on a cube's top, 0.5 above its centre.
engine::Template PowerDropEffect(int world);
// To stand 1 above a mine's cube.
engine::Template BlastEffect(int world);

// Around a home: a loop that invites, and a burst for when it is taken.
engine::Template HomeIdleEffect(int world);
engine::Template HomeGrabEffect(int world);

// Petals, sparks or snow, looping in a space 18 wide, 10 high and 18 deep around the node.
engine::Template AmbientEffect(int world);

// An inactive copy of `effect`, as the last child.
engine::Node& AddEffect(engine::Node& parent, const engine::Template& effect);

}  // namespace art
