// What a phone has and a desktop lacks, made of the game's own widgets. Each stand-in provides its
// platform interface for as long as its node lives.
#pragma once

#include "engine/scene/node.h"

namespace scenes {

// These two fill a shared panel of the common canvas, so that the back key closes them.

// platform::Sharing: shows the text, and offers to copy it.
void BuildShareSheet(engine::Node& panel);
// platform::RewardedVideo and platform::AdService: both play a short clip of our own.
void BuildPlaceholderVideo(engine::Node& panel);

// platform::WebViews: shows a page's text. Its views are children of `screen`, which must fill the
// screen.
void AddTextWebViews(engine::Node& screen);

}  // namespace scenes
