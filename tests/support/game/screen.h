// What a player could see and touch on the running stage. A target is named by its node's name or
// by the text of a label; it is a widget, or a 3D thing with a collider.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace support {

// Where a tap would reach `node`: nothing when it is hidden, off the screen, covered or disabled.
std::optional<engine::Vec2> TapPoint(const engine::Node& node);
// The same for every target of that name, from the top of the screen down.
std::vector<engine::Vec2> TapPoints(std::string_view target);

// The pixel at which the topmost camera that sees `layer` shows `point`.
engine::Vec2 PixelOf(engine::Vec3 point, int layer = 0);

// The visible texts, flat and 3D, on or below `node`.
std::vector<std::string> TextsUnder(const engine::Node& node);
std::vector<std::string> VisibleTexts();
// The visible texts that did not fit their place.
std::vector<std::string> CutTexts();

}  // namespace support
