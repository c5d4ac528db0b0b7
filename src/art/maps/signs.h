// The lettered and pointing things that float over the maps. All face -z, around their node.
#pragma once

#include "art/ui/theme.h"
#include "engine/render/drawable.h"

namespace art {

// White, with an outline of that colour, as a new last child.
render::Text3D& AddLettering(engine::Node& parent, std::string text, float size,
                             engine::Color outline);

// A world's name on a ribbon, 5 units wide.
engine::Node& AddNamePlate(engine::Node& parent, std::string name, Tone tone);
// A star and a count on a dark pill, which is the text's parent.
render::Text3D& AddStarCounter(engine::Node& parent, std::string text);
// Inactive, a unit wide, with a collider.
engine::Node& AddSkipButton(engine::Node& parent);

// Points to a challenge block that is off the screen: -1 to the left, 1 to the right. It is
// inactive and has a collider.
engine::Node& AddChallengeArrow(engine::Node& parent, int side);
// "FImage 1" to "FImage 3": that many round pictures under a pointer. They are its first children.
engine::Template FriendMarkerTemplate(int pictures);

}  // namespace art
