// The controls that the play screen and the editor have in common.
#pragma once

#include "engine/ui/button.h"

namespace puzzle {
class MessageLine;
}

namespace scenes {

inline constexpr float kToolTileSize = 84;

// A row in the top left corner, which begins with the button "Back".
ui::Button& BuildBackButton(engine::Node& canvas);
// One shows at a time.
ui::Button& BuildPlayButton(engine::Node& parent);
ui::Button& BuildStopButton(engine::Node& parent);
puzzle::MessageLine& BuildMessageLine(engine::Node& canvas);

}  // namespace scenes
