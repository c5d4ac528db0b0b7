#pragma once

namespace bench {

// Paints three translucent layers of plain colour over the whole window, with none of the game's
// renderer, and waits for them. It needs a current OpenGL context.
void PaintThreeLayers(int width, int height);

}  // namespace bench
