// Pieces that the store and the screens beside it have in common.
#pragma once

#include <functional>

#include "art/ui/widgets.h"

namespace scenes {

// Keeps `label` showing what `read` gives, for as long as it is on screen.
ui::Label& Follow(ui::Label& label, std::function<std::string()> read);

// A picture in front of turning rays.
ui::Rect& Showpiece(engine::Node& parent, art::Symbol symbol, float size);

// A cross named "Back", for the cards that hide their "Close" in favour of the back key.
ui::Button& BackCorner(art::DialogCard& card);

// What a shared panel's close button does.
void CloseSharedPanel();

}  // namespace scenes
