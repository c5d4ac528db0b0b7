/*
 * Searches for a level by simulated annealing. Generate gives each attempt its own Annealer, with
 * its own random stream and symmetry, and keeps the cheapest design. Within a run, Scatter makes
 * whole boards until Judge lets one through, and from then on Varied makes small changes to the
 * last accepted level. Judge scores a candidate against a cost bar and, through FitStock, also
 * rewrites its stock, so the level carried on is the one that was judged.
 */
#include "level_tool/design/generator.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "level_tool/design/critic.h"

namespace design {
namespace {

// In the order of Power. The portal limit must stay even, as Change moves portals by two ends and
// clamps to it.
constexpr Stock kLargestStock = {7, 8, 10, 3, 2, 5};
constexpr int kStepsPerPower = 2500;
constexpr std::int64_t kMostEffort = 60'000;
constexpr float kHottest = 3.f;
constexpr float kCoolest = 0.35f;
// A board may stray from its symmetry, at this price a cube.
constexpr float kLopsidedOutline = 3.f;
constexpr float kLopsidedKind = 0.7f;

enum Symmetry { kMirror, kFlip, kHalfTurn, kDiagonal, kQuarterTurn, kSymmetries };

int Twin(int cell, Symmetry symmetry) {
  const int row = cell / kSide;
  const int column = cell % kSide;
  switch (symmetry) {
    case kMirror:
      return row * kSide + (kSide - 1 - column);
    case kFlip:
      return (kSide - 1 - row) * kSide + column;
    case kHalfTurn:
      return kCells - 1 - cell;
    case kDiagonal:
      return column * kSide + row;
    default:
      // Row 0, column 1 goes to row 1, column 6, then to 6, 5, then to 5, 0, and then back.
      return column * kSide + (kSide - 1 - row);
  }
}

class Annealer {
 public:
  Annealer(const Brief& brief, unsigned seed)
      : brief_(brief), random_(seed), symmetry_(static_cast<Symmetry>(Below(kSymmetries))) {}

  std::optional<Design> Run(const std::set<std::string>& taken) {
    Level current = Scatter();
    float current_cost = std::numeric_limits<float>::infinity();
    std::optional<Design> best;
    const int steps = kStepsPerPower * brief_.powers;
    for (int step = 0; step < steps; ++step) {
      const float heat = kHottest * std::pow(kCoolest / kHottest, 1.f * step / steps);
      // Drawing the bar before judging gives the usual annealing odds: a level worse by d passes
      // with chance exp(-d / heat). For d = 3 that is 37% at heat 3 and about 0.02% at 0.35. 1 -
      // Chance() keeps zero out of the logarithm. While the current cost is infinite, so is the
      // bar.
      const float bar = current_cost - heat * std::log(1 - Chance());
      Level level = std::isinf(current_cost) ? Scatter() : Varied(current);
      const auto verdict = Judge(level, bar);
      if (!verdict) continue;
      current = level;
      current_cost = verdict->Cost();
      // A flawed level may be the current one, as a stage towards better ones, but it never
      // becomes the best.
      if (verdict->flaws > 0 || (best && best->cost <= current_cost)) continue;
      if (!taken.contains(Outline(level))) best = Design{Centred(level), current_cost};
    }
    return best;
  }

 private:
  int Below(int limit) { return static_cast<int>(random_() % limit); }
  float Chance() { return std::uniform_real_distribution<float>()(random_); }

  Cube AnyCube() {
    const auto& specials = brief_.special_cubes;
    if (!specials.empty() && Chance() < 0.35f) return specials[Below(std::ssize(specials))];
    return Chance() < 0.55f ? Cube::kPlain : Cube::kNone;
  }

  Power AnyPower() {
    // Draws again until it hits a power the brief asks for, so `least` needs a count above zero
    // for this to end.
    for (;;) {
      const int power = Below(kPowers);
      if (brief_.least[power] > 0) return static_cast<Power>(power);
    }
  }

  // A quarter turn needs all four passes; the other symmetries undo themselves, so their last two
  // passes repaint the same cells.
  void Paint(Level& level, int cell, Cube cube) const {
    for (int turn = 0; turn < 4; ++turn, cell = Twin(cell, symmetry_)) level.cubes[cell] = cube;
  }

  Level Scatter() {
    Level level{.world = brief_.world,
                .start = Below(kCells),
                .home = Below(kCells),
                .heading = static_cast<Direction>(Below(kDirections)),
                .stock = brief_.least};
    for (int cell = 0; cell < kCells; ++cell) Paint(level, cell, AnyCube());
    Paint(level, level.start, Cube::kPlain);
    Paint(level, level.home, Cube::kPlain);
    return level;
  }

  Level Varied(Level level) {
    do {
      const int cell = Below(kCells);
      const float choice = Chance();
      if (choice < 0.6f) {
        Paint(level, cell, AnyCube());
      } else if (choice < 0.78f) {
        level.cubes[cell] = AnyCube();
      } else if (choice < 0.86f) {
        level.start = cell;
        level.heading = static_cast<Direction>(Below(kDirections));
      } else if (choice < 0.94f) {
        level.home = cell;
      } else {
        Change(level.stock, -1);
      }
    } while (Chance() < 0.45f);
    // The changes above may have left a gap or a special cube under the start or the home.
    level.cubes[level.start] = level.cubes[level.home] = Cube::kPlain;
    return level;
  }

  void Change(Stock& stock, int by) {
    const Power power = AnyPower();
    stock[power] =
        std::clamp(stock[power] + by * (power == kPortal ? 2 : 1), 0, kLargestStock[power]);
  }

  float Lopsidedness(const Level& level) const {
    float cost = 0;
    for (int cell = 0; cell < kCells; ++cell) {
      const Cube cube = level.cubes[cell];
      const Cube twin = level.cubes[Twin(cell, symmetry_)];
      if (cube == twin) continue;
      // Half, because an odd cube is met twice, once as `cube` and once as `twin`. A gap facing a
      // cube so costs 3 in all.
      cost += (cube == Cube::kNone || twin == Cube::kNone ? kLopsidedOutline : kLopsidedKind) / 2;
    }
    return cost;
  }

  // Solves the level, adding a power or two if it needs them, and leaves it the stock of its
  // cheapest win.
  std::optional<Solution> FitStock(Level& level) {
    const SearchLimits limits{.most_powers = brief_.powers + 1, .most_effort = kMostEffort};
    Solution solution = Solve(level, limits);
    // A finished search without a win proves that this stock is not enough within the limit. One
    // that ran out of effort proves nothing, and the level is dropped below.
    if (solution.exhaustive && !solution.best) {
      do Change(level.stock, 1);
      while (Chance() < 0.5f);
      solution = Solve(level, limits);
    }
    if (!solution.exhaustive || !solution.best || solution.best->answer.empty()) return {};
    const Stock used = StockOf(solution.best->answer);
    // The old count of wins was made with powers to spare, so a trimmed stock is solved again,
    // without limits. Each cheapest win now spends the whole stock, as JudgePlay requires.
    if (std::exchange(level.stock, used) != used) solution = Solve(level);
    return solution;
  }

  // Nothing as soon as the cost is sure to pass `bar`; the cheap judgements come first.
  std::optional<Verdict> Judge(Level& level, float bar) {
    Verdict verdict{.blemishes = Lopsidedness(level)};
    // Stopping early is right only while no later judgement can lower the cost.
    const auto passes = [&](Verdict more) {
      verdict.flaws += more.flaws;
      verdict.blemishes += more.blemishes;
      return verdict.Cost() <= bar;
    };
    if (level.start == level.home || !passes(JudgeBoard(level, brief_))) return {};
    const auto solution = FitStock(level);
    if (!solution || !passes(JudgePlay(level, *solution, brief_))) return {};
    if (!passes(JudgeSpecialCubes(level, *solution->best))) return {};
    return verdict;
  }

  // `random_` must be declared before `symmetry_`, whose initializer already draws from it.
  const Brief& brief_;
  std::mt19937 random_;
  Symmetry symmetry_;
};

}  // namespace

std::optional<Design> Generate(const Brief& brief, const std::set<std::string>& taken,
                               unsigned seed, int attempts) {
  // One seed fixes the seeds of all attempts, so the same arguments repeat the same search.
  std::mt19937 seeds(seed);
  std::optional<Design> best;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const auto design = Annealer(brief, seeds()).Run(taken);
    if (design && (!best || design->cost < best->cost)) best = design;
  }
  return best;
}

}  // namespace design
