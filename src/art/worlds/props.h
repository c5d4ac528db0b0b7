// Scenery, to merge into islands and paths. Each stands on y = 0, is about one unit high and has
// its front towards -z.
#pragma once

#include "art/kit/model.h"

namespace art {

// The homes of the three worlds, at 600 to 900 triangles.
Model Cottage();
Model Battery();
Model Igloo();
Model HomeOf(int world);

// 100 to 300 triangles. Each `seed` gives a slightly different one.
Model RoundTree(int seed = 0);
Model BlossomTree(int seed = 0);
Model SnowyPine(int seed = 0);
Model Pylon(int seed = 0);  // A mast with glowing rings.
Model TreeOf(int world, int seed = 0);
Model Cloud(int seed = 0, int sides = 12);  // Two units wide, around the origin.

// A third of a unit high, and under 150 triangles.
Model Bush(int seed = 0);
Model Flower(int seed = 0);
Model Mushroom();
Model Rock(int seed = 0);
Model Crystals(int seed = 0);
Model Gear();  // Lying flat.

}  // namespace art
