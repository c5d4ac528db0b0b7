/*
 * Scores a level in a Verdict, where flaws count broken demands and blemishes add up weighted
 * departures from a good range. JudgeBoard looks at the cubes alone, JudgePlay at the solver's
 * result, and JudgeSpecialCubes solves changed copies of the level, which makes it the costly one.
 * Sets of cells are bit masks with one bit for each cell, so islands and visited cells are
 * compared with bit operations.
 */
#include "level_tool/design/critic.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace design {
namespace {

// Places off the board count as empty, which lets JudgeBoard look past the edges without tests of
// its own.
Cube CubeAt(const Level& level, int row, int column) {
  const bool inside = row >= 0 && row < kSide && column >= 0 && column < kSide;
  return inside ? level.cubes[row * kSide + column] : Cube::kNone;
}

Cells CellsOf(const Level& level, Cube kind) {
  Cells cells = 0;
  for (int cell = 0; cell < kCells; ++cell) cells |= level.cubes[cell] == kind ? Only(cell) : 0;
  return cells;
}

// One less than the bit just past the last cell sets the bit of every cell, as 16 - 1 sets the
// lowest four. Cells therefore needs more than kCells bits.
Cells AllCubes(const Level& level) { return (Only(kCells) - 1) & ~CellsOf(level, Cube::kNone); }

Cells IslandAt(int cell, Cells cubes) {
  if (!(cubes & Only(cell))) return 0;
  Cells island = Only(cell);
  for (int direction = 0; direction < kDirections; ++direction) {
    // Cells already found are taken out of the cubes passed on, so no call returns to them and the
    // recursion ends.
    island |= IslandAt(Ahead(cell, direction), cubes & ~island);
  }
  return island;
}

std::vector<Cells> Islands(const Level& level) {
  std::vector<Cells> islands;
  // Each round starts at the lowest cube left and removes its whole island. A level without cubes
  // gives an empty list.
  for (Cells rest = AllCubes(level); rest; rest &= ~islands.back()) {
    islands.push_back(IslandAt(std::countr_zero(rest), rest));
  }
  return islands;
}

// How far `value` lies outside the range.
float Outside(float value, float low, float high) {
  return std::max({low - value, value - high, 0.f});
}

// Whether the level would be won with fewer powers if every `kind` were an `instead`.
bool SpoilsACheaperWin(Level level, Cube kind, Cube instead) {
  constexpr std::int64_t kPatience = 50'000;
  std::ranges::replace(level.cubes, kind, instead);
  // With a stock of six, this looks for a win with five at most. The level is a copy, so the
  // caller's cubes stay as they are. If the search finds nothing, the answer is no.
  return Solve(level, {Total(level.stock) - 1, kPatience, true}).best.has_value();
}

}  // namespace

Verdict JudgeBoard(const Level& level, const Brief& brief) {
  Verdict verdict;
  const float cubes = std::popcount(AllCubes(level));
  // For seven powers the range is 23.3 to 31.8 cubes, so a board of 21 is 2.3 short and costs
  // about 1.6.
  verdict.blemishes += 0.7f * Outside(cubes, 10 + 1.9f * brief.powers, 15 + 2.4f * brief.powers);

  // A calm outline has few corners, and no cubes that touch by a corner alone.
  float squares = 0;
  // Looks at every block of two by two, starting one step outside the board so that cubes on the
  // edge show their corners too.
  for (int row = -1; row < kSide; ++row) {
    for (int column = -1; column < kSide; ++column) {
      const auto filled = [&](int up, int left) {
        return CubeAt(level, row + up, column + left) != Cube::kNone;
      };
      const int around = filled(0, 0) + filled(0, 1) + filled(1, 0) + filled(1, 1);
      squares += around == 4;
      // One or three filled places make a corner of the outline. A plain rectangle has four, which
      // cost 0.64 together.
      if (around % 2 == 1) verdict.blemishes += 0.16f;
      // Of two filled places, opposite ones are equal only when the pair lies on a diagonal;
      // neighbours side by side always differ here.
      if (around == 2 && filled(0, 0) == filled(1, 1)) verdict.blemishes += 1.3f;
    }
  }
  // A board of bare corridors gives its answer away.
  verdict.blemishes += 0.9f * Outside(squares, cubes / 5, cubes / 2);
  for (const Cells island : Islands(level)) {
    const int size = std::popcount(island);
    verdict.blemishes += size == 1 ? 1.5f : size == 2 ? 0.8f : 0.2f;
  }

  for (const Cube kind : brief.special_cubes) {
    const bool is_item = kind == Cube::kMine || kind == Cube::kShield;
    const float count = std::popcount(CellsOf(level, kind));
    // A kind that the brief asks for and the board lacks is a flaw, and falls below the range for
    // blemishes as well.
    verdict.flaws += count == 0;
    verdict.blemishes += 0.8f * (is_item ? Outside(count, 1, 3) : Outside(count, 3, cubes * 0.35f));
  }
  return verdict;
}

// The solution must hold a win: best is read without a test, and the number of wins is a divisor
// below.
Verdict JudgePlay(const Level& level, const Solution& solution, const Brief& brief) {
  Verdict verdict;
  const Win& win = *solution.best;
  for (int power = 0; power < kPowers; ++power) {
    verdict.flaws += std::max(brief.least[power] - level.stock[power], 0);
    // A heap of one power is busywork, unless the brief asks for it.
    const int plenty = std::max({brief.least[power], 4, brief.powers / 2 + 1});
    // With seven powers and a least of two, plenty is max(2, 4, 4) = 4, so six of one power cost
    // 3.
    verdict.blemishes += 1.5f * Outside(level.stock[power], 0, plenty);
  }
  // Both ends of the range are the same, so each power above or below the brief's total costs 7.
  verdict.blemishes += 7 * Outside(Total(level.stock), brief.powers, brief.powers);

  // The way should take in most of the board, but leave room for false ways.
  const float share = 1.f * std::popcount(win.visited) / std::popcount(AllCubes(level));
  verdict.blemishes += 22 * Outside(share, 0.52f, 0.75f);
  for (const Cells island : Islands(level)) verdict.blemishes += island & win.visited ? 0 : 1.5f;

  // The power of two in the placements tried for each win: 1024 tried with 2 wins gives 9. For
  // seven powers at least 10.6 is wanted, so that costs about 1.1.
  const float puzzling = std::log2(1.f * solution.effort / solution.wins);
  verdict.blemishes += 0.7f * Outside(puzzling, 1.5f + 1.3f * brief.powers, 30);
  // Each doubling of the wins costs a half; a single win costs nothing.
  verdict.blemishes += 0.5f * std::log2(1.f * solution.wins);

  // Counts the steps along rows and columns between start and home. Only closeness can cost
  // anything, as no two cells are 2 * kSide apart.
  const int apart = std::abs(level.start / kSide - level.home / kSide) +
                    std::abs(level.start % kSide - level.home % kSide);
  verdict.blemishes += Outside(apart, 3, 2 * kSide);

  if (level.Has(Cube::kShield)) verdict.flaws += win.mines_defused == 0;
  if (level.Has(Cube::kBreakable)) {
    verdict.flaws += !(win.visited & CellsOf(level, Cube::kBreakable));
  }
  return verdict;
}

Verdict JudgeSpecialCubes(const Level& level, const Win& win) {
  // A kind is idle if the level has it and replacing all of it opens no cheaper win. The test for
  // its presence comes first and spares a search.
  const auto idle = [&](Cube kind, Cube instead) {
    return level.Has(kind) && !SpoilsACheaperWin(level, kind, instead);
  };
  Verdict verdict;
  verdict.flaws += idle(Cube::kDry, Cube::kPlain);
  // Idle mines always cost 5, but are a flaw only if the win defuses none of them either.
  if (idle(Cube::kMine, Cube::kDry)) {
    verdict.flaws += win.mines_defused == 0;
    verdict.blemishes += 5;
  }
  if (idle(Cube::kBreakable, Cube::kDry)) verdict.blemishes += 3;
  return verdict;
}

}  // namespace design
