// The parts of the editor's screen. Each builds onto `canvas`, and fills or adds its components on
// the camera's node, `camera`.
#pragma once

#include "engine/scene/node.h"

namespace scenes::editor {

void BuildHud(engine::Node& canvas, engine::Node& camera);
// As the last child of `row`.
void BuildToolBar(engine::Node& row, engine::Node& camera);
void BuildSavePanel(engine::Node& canvas, engine::Node& camera);
void BuildTutorial(engine::Node& canvas, engine::Node& camera);

}  // namespace scenes::editor
