// The game's scenes. Each has a builder that makes its nodes and fills its components' fields.
#pragma once

namespace scenes {

// Tells the running stage of every scene. The logo is the first.
void AddScenes();

}  // namespace scenes
