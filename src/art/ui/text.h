// The type scale as labels. All are centred, and dark for use on a card unless they say otherwise.
#pragma once

#include "art/ui/theme.h"
#include "engine/ui/label.h"

namespace art {

// One line each.
ui::Label& Title(engine::Node& parent, std::string text = {});
ui::Label& Heading(engine::Node& parent, std::string text = {});

// These wrap.
ui::Label& Body(engine::Node& parent, std::string text = {});
ui::Label& Caption(engine::Node& parent, std::string text = {});
ui::Label& Warning(engine::Node& parent, std::string text = {});

// White with a dark outline, for use over the 3D scene or any colour.
ui::Label& OutlinedText(engine::Node& parent, std::string text = {}, float size = kHeadingSize);
// Huge, golden and outlined: the word that a screen shouts.
ui::Label& Headline(engine::Node& parent, std::string text = {});

// How text is written on a face of that tone.
render::TextStyle TextOn(Tone tone, float size);

}  // namespace art
