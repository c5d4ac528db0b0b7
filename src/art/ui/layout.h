// The invisible things that arrange a screen. Like every widget of the theme, each is added as the
// last child of `parent` and returned for chaining: art::Row(card).Justify(ui::Align::kEnd).
#pragma once

#include "art/ui/theme.h"
#include "engine/ui/canvas.h"

namespace art {

ui::Canvas& Canvas(engine::Node& parent, std::string name, int order = 0);

// As large as its parent, with its children at their anchors: a screen, or a group to show and
// hide. In a row or column it takes the room that is left.
ui::Rect& Layer(engine::Node& parent, std::string name = "Layer");
// Children on top of each other, centred; as large as the largest.
ui::Rect& Stack(engine::Node& parent);
// Children side by side, centred both ways.
ui::Rect& Row(engine::Node& parent, float gap = kGap);
// Children from the top down, as wide as the column unless they have a width. Buttons, pills and
// the like keep their own width if they are put into a Row.
ui::Rect& Column(engine::Node& parent, float gap = kGap);
// Makes `node` itself such a column.
ui::Rect& AsColumn(engine::Node& node, float gap = kGap);
// Equal cells; a child without a size fills its cell.
ui::Rect& Grid(engine::Node& parent, int columns, float gap = kGap);
// Takes the room that is left in a row or column.
ui::Rect& Spacer(engine::Node& parent);

// A row pinned to a corner or edge of its parent, a screen margin away from it.
ui::Rect& Corner(engine::Node& parent, ui::Vec2 anchor);

}  // namespace art
