// The panels of the play screen. Each builds onto `canvas`, and fills or adds its components on the
// play camera's node, `camera`.
#pragma once

#include "engine/scene/node.h"

namespace scenes::play {

void BuildHud(engine::Node& canvas, engine::Node& camera);
void BuildPowerBar(engine::Node& canvas, engine::Node& camera);
void BuildHintPanel(engine::Node& canvas, engine::Node& camera);
void BuildChallengeHeader(engine::Node& canvas, engine::Node& camera);
void BuildWinOverlay(engine::Node& canvas, engine::Node& camera);
void BuildTutorials(engine::Node& canvas, engine::Node& camera);

}  // namespace scenes::play
