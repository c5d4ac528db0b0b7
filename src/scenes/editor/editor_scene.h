#pragma once

#include "engine/scene/node.h"

namespace scenes {

// The scene "LevelMaking". The editor's components all sit on its camera's node.
void BuildEditorScene(engine::Node& scene);

}  // namespace scenes
