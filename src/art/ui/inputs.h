// Widgets that hold a choice or a text of the player's.
#pragma once

#include "art/ui/icons.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"

namespace art {

ui::Toggle& Switch(engine::Node& parent, std::string name);
// With its text to the right, if one is given.
ui::Toggle& Checkbox(engine::Node& parent, std::string name, std::string text = {});
// A button that stays golden while it is on; for one choice out of several.
ui::Toggle& Choice(engine::Node& parent, std::string text, Symbol symbol = {});

ui::TextInput& TextField(engine::Node& parent, std::string placeholder = {}, Symbol symbol = {});

}  // namespace art
