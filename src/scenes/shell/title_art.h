// The pictures of the launch, which the logo scene and the login panel share.
#pragma once

#include "engine/ui/rect.h"

namespace scenes {

// The game's name on six toy blocks, above the middle of the screen. Each block is a child.
ui::Rect& BuildWordmark(engine::Node& screen);

// Covers the screen: the sky, Pimo on his way home, and the wordmark.
ui::Rect& BuildTitlePicture(engine::Node& screen);

// Where the dots that show the game loading stand on that picture.
ui::Rect& BuildTitleProgress(engine::Node& screen);

}  // namespace scenes
