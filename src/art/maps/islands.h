// The world map's floating islands, for a camera that looks along +z. Each is about 7 units wide.
//
// An island is a new inactive last child. Its Animator has "Entry", "Tap" and the loop "Idle",
// which plays by itself; a locked one has "Unlock" too.
#pragma once

#include "engine/render/drawable.h"

namespace art {

// Below an open island: the node of the small things that may be made to circle it.
inline constexpr std::string_view kSatellitesName = "Satellites";

engine::Node& AddOpenIsland(engine::Node& parent, int world);
engine::Node& AddLockedIsland(engine::Node& parent, int world);
engine::Node& AddTeaserIsland(engine::Node& parent);

// Stands for the teaser while there is none. It has no clips.
engine::Node& AddLastCloud(engine::Node& parent);

}  // namespace art
