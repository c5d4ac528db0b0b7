// What a phone has and a desktop lacks, made of the game's own widgets. Each stand-in provides its
// platform interface for as long as its node lives.
#pragma once

#include "engine/scene/node.h"

namespace scenes {

// These two add a shared panel to `panels`, the layer of the common canvas that holds the others.

// platform::Sharing: shows the text, and offers to copy it.
void AddShareSheet(engine::Node& panels);
// platform::RewardedVideo and platform::AdService: both play a short clip of our own.
void AddPlaceholderVideo(engine::Node& panels);

// platform::WebViews: shows a page's text. Its views are children of `screen`, which fills the
// screen.
void AddTextWebViews(engine::Node& screen);

}  // namespace scenes
