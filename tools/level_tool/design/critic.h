// What makes a level good, as marks to lose. A flaw rules a level out; a blemish only ranks it.
#pragma once

#include "level_tool/design/brief.h"
#include "level_tool/design/solver.h"

namespace design {

struct Verdict {
  int flaws = 0;
  float blemishes = 0;

  float Cost() const { return 12.f * flaws + blemishes; }
};

// Judges the look of the board alone, which takes no search.
Verdict JudgeBoard(const Level& level, const Brief& brief);
// Judges how it plays. `solution` is exhaustive and uses the level's whole stock.
Verdict JudgePlay(const Level& level, const Solution& solution, const Brief& brief);
// Judges whether its special cubes matter, which takes further searches.
Verdict JudgeSpecialCubes(const Level& level, const Win& win);

}  // namespace design
