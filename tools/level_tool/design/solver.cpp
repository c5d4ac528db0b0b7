/*
 * Searches depth first through the powers that could stand on the hero's way. Walk moves him on;
 * at an undecided cube it lets TryPowers explore each power there, and then goes on with the cube
 * left bare. What belongs to one branch sits in Run, which Try copies. The stock, the marks and
 * the list of placements are shared, so Try must take back its stock and placements before it
 * returns. Record tightens the power limit with each cheaper win, which cuts the branches still to
 * come.
 */
#include "level_tool/design/solver.h"

#include <algorithm>
#include <bit>

namespace design {
namespace {

constexpr int kLongestStride = 3;

// kStride[cell][direction][distance] is Ahead(cell, direction, distance).
constexpr auto kStride = [] {
  std::array<std::array<std::array<std::uint8_t, kLongestStride + 1>, kDirections>, kCells> table{};
  for (int cell = 0; cell < kCells; ++cell) {
    for (int direction = 0; direction < kDirections; ++direction) {
      for (int distance = 0; distance <= kLongestStride; ++distance) {
        table[cell][direction][distance] = Ahead(cell, direction, distance);
      }
    }
  }
  return table;
}();

// The hero, about to step on `cell`, and the board as he has left it.
struct Run {
  int cell = 0;
  int heading = kUp;
  int steps = 0;
  int mines_defused = 0;
  bool shielded = false;
  Cells standing = 0;
  Cells undecided = 0;
  Cells powered = 0;
  Cells mines = 0;
  Cells shields = 0;
  Cells visited = 0;
  // Where he has been, by heading, since the board last changed: coming back is a loop.
  std::array<Cells, kDirections> trail{};
};

// What stands on a cell. `target` is a direction, or a portal's other end.
struct Mark {
  Power power = kArrow;
  int target = 0;
};

class Search {
 public:
  Search(const Level& level, SearchLimits limits)
      : level_(level), limits_(limits), left_(level.stock), breakable_(CellsOf(Cube::kBreakable)) {}

  Solution Complete() {
    // He starts by leaving the start, so the first cell to decide is the one ahead. Only plain
    // cubes are undecided; a dry one is walked over but never takes a power.
    Walk({.cell = kStride[level_.start][level_.heading][1],
          .heading = level_.heading,
          .standing = (Only(kCells) - 1) & ~CellsOf(Cube::kNone),
          .undecided = CellsOf(Cube::kPlain),
          .mines = CellsOf(Cube::kMine),
          .shields = CellsOf(Cube::kShield),
          .visited = Only(level_.start)});
    return solution_;
  }

 private:
  // The start and the home are bare cubes, whatever the board says.
  Cells CellsOf(Cube kind) const {
    Cells cells = 0;
    for (int cell = 0; cell < kCells; ++cell) cells |= level_.cubes[cell] == kind ? Only(cell) : 0;
    return cells & ~Only(level_.start) & ~Only(level_.home);
  }

  int Used() const { return static_cast<int>(placed_.size()); }

  bool CanAfford(Power power, int count = 1) const {
    return left_[power] >= count && Used() + count <= limits_.most_powers && !stopped_;
  }

  void Walk(Run run) {
    for (; run.standing & Only(run.cell); ++run.steps) {
      const Cells here = Only(run.cell);
      run.visited |= here;
      if (run.cell == level_.home) return Record(run);
      // With the same cell, heading and board, the rest of the way would repeat without end.
      if (run.trail[run.heading] & here) return;
      run.trail[run.heading] |= here;

      if (run.undecided & here) {
        run.undecided &= ~here;
        TryPowers(run);
      }
      if (run.powered & here) {
        Obey(marks_[run.cell], run);
      } else if (Cross(run)) {
        run.cell = kStride[run.cell][run.heading][1];
      } else {
        return;
      }
    }
  }

  // What a cube without a power does; false when it is the hero's end.
  bool Cross(Run& run) const {
    const Cells here = Only(run.cell);
    if (breakable_ & here) {
      // The trail can stay: coming back to an earlier cell and heading would only lead him along
      // the same way into this gap.
      run.standing &= ~here;
    } else if (run.mines & here) {
      if (!run.shielded) return false;
      run.mines &= ~here;
      run.shielded = false;
      ++run.mines_defused;
      // Without the shield and the mine, an earlier cell may now lead elsewhere, so coming back is
      // no longer a loop.
      run.trail = {};
    } else if ((run.shields & here) && !run.shielded) {
      run.shields &= ~here;
      run.shielded = true;
      run.trail = {};
    }
    return true;
  }

  static int Landing(Mark mark, const Run& run) {
    switch (mark.power) {
      case kPortal:
        return kStride[mark.target][run.heading][1];
      case kJumper:
        return kStride[run.cell][run.heading][2];
      case kDoubleJumper:
        return kStride[run.cell][run.heading][3];
      case kAimedJumper:
        return kStride[run.cell][mark.target][2];
      default:
        return kStride[run.cell][mark.target][1];
    }
  }

  // An arrow and a slider both send him one cell towards their target, but only the arrow turns
  // him. After a slider he goes on with his old heading.
  static void Obey(Mark mark, Run& run) {
    run.cell = Landing(mark, run);
    if (mark.power == kArrow) run.heading = mark.target;
  }

  void TryPowers(const Run& run) {
    for (const Power power : {kArrow, kSlider, kAimedJumper}) {
      for (int direction = 0; direction < kDirections && CanAfford(power); ++direction) {
        Try({power, direction}, run);
      }
    }
    for (const Power power : {kJumper, kDoubleJumper}) {
      if (CanAfford(power)) Try({power}, run);
    }
    // Takes the exits from the lowest bit up. Walk has already removed the current cell from
    // `undecided`, so a portal cannot lead to itself.
    for (Cells exits = run.undecided; exits && CanAfford(kPortal, 2); exits &= exits - 1) {
      Try({kPortal, std::countr_zero(exits)}, run);
    }
  }

  void Try(Mark mark, const Run& before) {
    // A power that drops him at once is skipped before it counts as effort.
    if (!(before.standing & Only(Landing(mark, before)))) return;
    if (++solution_.effort > limits_.most_effort) {
      solution_.exhaustive = false;
      // CanAfford now refuses everything, so the open branches finish without new placements.
      stopped_ = true;
      return;
    }

    Run run = before;
    Place(run.cell, mark, run);
    if (mark.power == kPortal) Place(mark.target, {kPortal, run.cell}, run);
    Obey(mark, run);
    // The move off this cell happens here and not in Walk's loop, so its step is counted by hand.
    ++run.steps;
    Walk(run);

    // Deeper calls have removed their own placements, so the last ones are this call's. Old
    // entries in `marks_` can stay, because only `powered` in each Run says which of them count.
    const int count = mark.power == kPortal ? 2 : 1;
    left_[mark.power] += count;
    placed_.resize(placed_.size() - count);
  }

  void Place(int cell, Mark mark, Run& run) {
    marks_[cell] = mark;
    run.powered |= Only(cell);
    run.visited |= Only(cell);
    run.undecided &= ~Only(cell);
    --left_[mark.power];
    const auto direction = mark.power == kPortal ? kUp : static_cast<Direction>(mark.target);
    placed_.push_back({mark.power, cell, direction});
  }

  void Record(const Run& run) {
    // A branch begun before a cheaper win may still reach home with more powers than the limit now
    // allows.
    if (Used() > limits_.most_powers) return;
    auto& best = solution_.best;
    const bool cheaper = !best || placed_.size() < best->answer.size();
    // After a win with four powers, one with three restarts the count at 1, and another with three
    // makes it 2.
    solution_.wins = cheaper ? 1 : solution_.wins + 1;
    if (cheaper || run.steps < best->steps) {
      best = Win{placed_, run.visited, run.steps, run.mines_defused};
    }
    limits_.most_powers = Used();
    stopped_ |= limits_.stop_at_first_win;
  }

  const Level& level_;
  SearchLimits limits_;
  Stock left_;
  const Cells breakable_;
  std::array<Mark, kCells> marks_{};
  Answer placed_;
  Solution solution_;
  bool stopped_ = false;
};

}  // namespace

Solution Solve(const Level& level, SearchLimits limits) { return Search(level, limits).Complete(); }

}  // namespace design
