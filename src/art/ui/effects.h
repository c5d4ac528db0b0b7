// Small movements that make a screen feel alive. All run on real time.
#pragma once

#include "engine/scene/node.h"

namespace art {

// Each of these three plays whenever the node is shown from now on.
void PopsIn(engine::Node& node, engine::Seconds delay = 0s);
void FadesIn(engine::Node& node);
// Comes to its place from `offset` away.
void SlidesIn(engine::Node& node, engine::Vec2 offset);

// Swells and shrinks for as long as it is shown, to draw the eye.
void Pulses(engine::Node& node);
// Floats up and down for as long as it is shown.
void Bobs(engine::Node& node, float height = 6);

// Slowly turning rays of light, floating behind whatever is added to `parent` after them.
engine::Node& Sunburst(engine::Node& parent, float size);

}  // namespace art
