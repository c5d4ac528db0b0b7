// The stretches of a level map: land, road, and what stands beside the road.
#pragma once

#include "engine/scene/node.h"

namespace art {

inline constexpr int kStretchKinds = 3;

// Both are new last children, a piece wide.
engine::Node& AddStretch(engine::Node& parent, int world, int kind);
// For either end of the road: home at its left, and the camp that Pimo sets out from at its right.
engine::Node& AddRoadEnds(engine::Node& parent, int world);

}  // namespace art
