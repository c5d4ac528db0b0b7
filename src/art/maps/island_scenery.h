// What each world's floating island is made of. An island's top is the plane y = 0.
#pragma once

#include "art/maps/diorama.h"

namespace art {

inline constexpr float kIslandRadius = 3.1f;
// Every island leaves this spot free.
inline constexpr engine::Vec3 kPimoOnIsland{-0.55f, 0, -1.75f};

Diorama IslandOf(int world);
// The same in pale, cold colours, with nothing that moves.
Diorama LockedIslandOf(int world);
// A glimpse of a world to come.
Diorama TeaserIsland(int);
// Small things that circle an island.
Model SatellitesOf(int world);

}  // namespace art
