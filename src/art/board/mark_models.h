// The things that stand on cubes. Each rests on y = 0 with its top, or its point, towards +z.
#pragma once

#include "art/board/marks.h"
#include "art/kit/shapes.h"

namespace art {

engine::Color ColorOf(Mark mark);
Outline ArrowOutline();

// How high a walker stands on it.
float HeightOf(Mark mark);
Model MarkModel(Mark mark, int pair);
// What turns, bobs or blinks on a mark; empty for most.
Model MovingPartModel(Mark mark, int pair);

}  // namespace art
