// The pieces of a level map: its path with the level buttons, and what comes and goes on them.
#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace art {

// These two are made to be placed turned half round. A piece's first four children are its buttons:
// each has a collider, and its number, its body and its shadow as children.
std::vector<engine::Template> PathPieceTemplates(int world);
engine::Template PathEndTemplate(int world);

enum class LevelLook { kSolved, kNext, kLocked };

render::MeshPtr LevelBodyMesh(LevelLook look, int world);
render::MeshPtr LevelShadowMesh(LevelLook look);

// Covers a button when it stands half a unit in front of it. It has a collider.
engine::Template ChallengeBlockTemplate(int world);
// Pimo, to stand where a button stands, as a new last child. It holds one Pimo for each world, of
// whom one at a time is to be active.
engine::Node& AddNextLevelMarker(engine::Node& parent);
engine::Template LevelTapEffect(int world, bool locked);

}  // namespace art
