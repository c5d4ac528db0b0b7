// Scrolling lists and their rows. A list takes the room that is left in its column.
#pragma once

#include "art/ui/icons.h"
#include "art/ui/theme.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"

namespace art {

// Add the items to its Content().
ui::ScrollView& ScrollList(engine::Node& parent, ui::Axis axis = ui::Axis::kVertical);
ui::ScrollView& ScrollGrid(engine::Node& parent, int columns);
// A row of items of one width that scrolls sideways between two arrows, and comes to rest on whole
// items only. The view's parent is the whole strip.
ui::ScrollView& ScrollStrip(engine::Node& parent);
// `row` builds on the node it is given, and starts with art::AsListRow(node).
ui::RecyclingList& RecyclingList(engine::Node& parent, engine::Template row,
                                 float row_height = kRowHeight);

// A white card that lays its children out in a row, from the left.
ui::Box& ListRow(engine::Node& parent);
// Makes `node` itself such a card.
ui::Box& AsListRow(engine::Node& node);
// Marks a row or card out from the others: the player's own, the unread, the chosen.
void Highlight(ui::Box& row, bool highlighted);

// The middle of a row: a growing column for a RowTitle and a RowDetail, which are single lines.
ui::Rect& RowTexts(engine::Node& row);
ui::Label& RowTitle(engine::Node& parent, std::string text = {});
ui::Label& RowDetail(engine::Node& parent, std::string text = {});

// A picture over a few words, floating in the middle of `parent`. The label's node is the whole
// notice.
ui::Label& EmptyNotice(engine::Node& parent, std::string text, Symbol symbol = Picture::kEmptyBox);

}  // namespace art
