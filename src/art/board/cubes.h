// The cubes of the board. Each is a unit box around its node, which carries its collider.
#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace art {

enum class CubeStyle { kNormal, kDry, kBreakable };

// A cube's first two children, which ShowMark fills.
inline constexpr int kMarkChild = 0;
inline constexpr int kSliderChild = 1;

// Named "Cube 1" to "Cube 3", "CubeDry 1" to "CubeDry 3", and "CubeMedBreakable" in every world.
engine::Template CubeTemplate(CubeStyle style, int world);
// A cube's body alone.
const render::MeshPtr& CubeMesh(CubeStyle style, int world, int variant = 0);
// A breakable cube that comes apart and drops out of sight within two seconds.
engine::Template FallingCubeTemplate();
// An empty place of the editor's grid. The node itself gets the collider and the MeshRenderer.
void BuildBlankCube(engine::Node& node);

}  // namespace art
