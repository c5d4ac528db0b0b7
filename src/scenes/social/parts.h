// What the builders of the friends' screens share.
#pragma once

#include <string>

#include "art/ui/widgets.h"

namespace social {
class FriendRow;
}

namespace scenes::friends {

// Of the one button at the end of a row.
inline constexpr float kRowButtonWidth = 150;

// Adds the picture, which opens the profile, and the name. Returns the column under the name.
ui::Rect& AddPerson(social::FriendRow& row);
// The same, with how far that person has come.
void AddPersonAndLevel(social::FriendRow& row);
ui::Label& AddRank(engine::Node& row);

// A hidden column that fills `parent`.
engine::Node& TabPanel(engine::Node& parent, std::string name);
engine::Node& HiddenNotice(engine::Node& parent, std::string text, art::Symbol symbol);
// Floats in the middle of `parent`.
engine::Node& HiddenSpinner(engine::Node& parent);

}  // namespace scenes::friends
