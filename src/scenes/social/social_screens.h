// The screens about friends, and those on which the server addresses the player.
#pragma once

#include "engine/scene/node.h"

namespace scenes {

// Fills a shared panel of the common canvas.
void BuildAdminMessage(engine::Node& panel);

}  // namespace scenes
