#pragma once

namespace render {

// Forgets the pictures from Texture::Asset that nothing refers to any more. One that is asked for
// again is read anew.
void UnloadUnusedAssets();

}  // namespace render
