// The bodies of the cubes, with their tops at y = 0.5.
#pragma once

#include "art/kit/model.h"

namespace art {

// Odd variants are a shade darker, and each pair has its own trimmings.
inline constexpr int kCubeVariants = 6;
inline constexpr int kBreakableChunks = 5;

Model NormalCube(int world, int variant);
Model DryCube(int world);
Model BreakableChunk(int index);
Model BreakableCube();

}  // namespace art
