#include "bench/game_bench.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <tuple>

#include "art/ui/confetti.h"
#include "base/random.h"
#include "bench/floor.h"
#include "bench/measures.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "shell/services/puzzle_state.h"
#include "support/game/board.h"
#include "support/game/editor.h"
#include "support/game/walks.h"

namespace bench {
namespace {

using support::GameDriver;

constexpr int kWorlds = 3;
constexpr engine::Seconds kSample = 4s;
// Long enough for the goals that unlocking earns to be announced.
constexpr engine::Seconds kSettling = 30s;
// Long enough for the hero to walk home on any board.
constexpr engine::Seconds kLongestRun = 120s;

// True when there was anything to draw.
bool Draw() {
  const bool drawn = base::Use<render::Renderer>().Draw(engine::Stage::Current());
  if (drawn) glFinish();
  return drawn;
}

// How many of the processor's cores a screen keeps busy while it is left alone, in real time at 60
// frames a second as the window paces them, with every thread of the game counted.
double CoresAtRest(GameDriver& game) {
  constexpr engine::Seconds kRest = 3s;
  auto next_frame = Clock::now();
  base::Subscriptions watching;
  watching += game.StepEnded.Subscribe([&] {
    Draw();
    next_frame += std::chrono::duration_cast<Clock::duration>(GameDriver::kFrame);
    std::this_thread::sleep_until(next_frame);
  });
  const Seconds before = ProcessorTime(CLOCK_PROCESS_CPUTIME_ID);
  const auto start = Clock::now();
  game.RunFor(kRest);
  return (ProcessorTime(CLOCK_PROCESS_CPUTIME_ID) - before) / (Clock::now() - start);
}

// What each of a run of frames cost.
class Costs {
 public:
  void Begin() {
    start_ = Clock::now();
    all_threads_before_ = ProcessorTime(CLOCK_PROCESS_CPUTIME_ID);
    main_thread_before_ = ProcessorTime(CLOCK_THREAD_CPUTIME_ID);
  }
  void EndLogic() { logic.push_back(Clock::now() - start_); }
  void End() {
    whole.push_back(Clock::now() - start_);
    all_threads.push_back(ProcessorTime(CLOCK_PROCESS_CPUTIME_ID) - all_threads_before_);
    main_thread.push_back(ProcessorTime(CLOCK_THREAD_CPUTIME_ID) - main_thread_before_);
  }

  std::vector<Seconds> logic;
  std::vector<Seconds> whole;
  std::vector<Seconds> all_threads;
  std::vector<Seconds> main_thread;

 private:
  Clock::time_point start_;
  Seconds all_threads_before_{};
  Seconds main_thread_before_{};
};

// Draws and times every frame that `play` runs.
Costs Record(GameDriver& game, const std::function<void()>& play) {
  Costs costs;
  base::Subscriptions watching;
  watching += game.StepBegan.Subscribe(&costs, &Costs::Begin);
  watching += game.StepEnded.Subscribe([&] {
    costs.EndLogic();
    // A frame that needs no drawing is left out of the figures, which are of drawing.
    if (Draw()) {
      costs.End();
    } else {
      costs.logic.pop_back();
    }
  });
  play();
  return costs;
}

Costs RecordFloor(glm::ivec2 size) {
  Costs costs;
  for (int frame = 0; frame < kSample / GameDriver::kFrame; ++frame) {
    costs.Begin();
    costs.EndLogic();
    PaintThreeLayers(size.x, size.y);
    costs.End();
  }
  return costs;
}

void PrintRow(std::string_view name, const Costs& costs, Seconds floor, double cores_at_rest) {
  if (costs.whole.empty()) {
    fmt::print("{:24}{:>8}{:>8}{:>9}{:>13}{:>13}{:>8}{:9.2f}\n", name, "-", "-", "-", "-", "-", "-",
               cores_at_rest);
    return;
  }
  fmt::print("{:24}{:8.1f}{:8.1f}{:8.1f}x{:13.1f}{:13.1f}{:8.2f}{:9.2f}\n", name,
             Median(costs.whole) / 1ms, Percentile(costs.whole, 99) / 1ms,
             Median(costs.whole) / floor, Median(costs.all_threads) / 1ms,
             Median(costs.main_thread) / 1ms, Median(costs.logic) / 1ms, cores_at_rest);
}

// Holds the pointer down and swings it to and fro about `middle`.
void Swing(GameDriver& game, engine::Vec2 middle, engine::Vec2 reach) {
  const int frames = kSample / GameDriver::kFrame;
  game.Press(middle);
  for (int frame = 1; frame <= frames; ++frame) {
    game.MoveTo(middle + reach * std::sin(4 * engine::kPi * frame / frames));
  }
  game.Release();
}

// The level of that world with the most cubes.
int FullestLevel(int world) {
  constexpr int kCells = 49;
  std::vector<long> holes;
  for (int level = 0; level < state::kLevelsPerWorld; ++level) {
    const std::string question = shell::PuzzleState().p.GetCurrentPuzzle(world, level);
    holes.push_back(std::ranges::count(question.substr(0, kCells), '0'));
  }
  return std::min_element(holes.rbegin(), holes.rend()).base() - holes.begin() - 1;
}

// In megabytes. Unlike the memory in use, it shows a leak of any size.
double Allocated() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

std::string WorldName(int world) { return fmt::format("World {}", world + 1); }

}  // namespace

void MeasureFrames() {
  // The same snow and sparkles in every run, so that two runs can be told apart by their cost.
  base::SeedRandom(1);
  GameDriver game({.network = support::Network::kSocial, .draw = true});
  const Costs floor = RecordFloor(game.setup.size);
  fmt::print("{:24}{:>8}{:>8}{:>9}{:>13}{:>13}{:>8}{:>9}\n", "A frame, in ms", "median", "99%",
             "/ floor", "all threads", "main thread", "logic", "at rest");
  PrintRow("Three layers (floor)", floor, Median(floor.whole), 0);
  // The cores are those of the screen left alone before it moves, or after for a board.
  const auto measure = [&](const std::string& name, const std::function<void()>& play) {
    Draw();  // The first sight of a screen is among the hitches.
    game.RunFor(1s);
    const double cores = CoresAtRest(game);
    PrintRow(name, Record(game, play), Median(floor.whole), cores);
  };

  for (int world = 0; world < kWorlds; ++world) {
    game.UnlockLevels(world, state::kLevelsPerWorld / 2);
    game.RunFor(kSettling);
    measure("World map, " + WorldName(world), [&] { Swing(game, {640, 560}, {150, 0}); });
    game.RunFor(2s);
    game.Tap(WorldName(world));
    game.RunFor(2s);
    measure("Level map, " + WorldName(world), [&] { Swing(game, {640, 560}, {500, 0}); });
    game.RunFor(2s);
    // The next level's dialog, over the map that goes on moving under its shade.
    game.Tap(std::to_string(state::kLevelsPerWorld / 2 + 1));
    game.RunFor(1s);
    measure("Level's dialog, " + WorldName(world), [&] { game.RunFor(kSample); });
    game.Back();
    game.RunFor(1s);
    game.OpenLevel(world, FullestLevel(world));
    PlaceAnswer(game);
    measure("Fullest board, " + WorldName(world), [&] {
      game.Tap("Play");
      game.RunFor(kSample);
    });
    // The win dialog once its confetti has gone, with rays turning behind it.
    game.RunUntil([] { return engine::FindByName("Winpanel") != nullptr; }, kLongestRun);
    game.RunFor(art::kConfettiTime);
    measure("Won, " + WorldName(world), [] {});
  }

  game.Restart();
  game.Tap("Community");
  game.RunFor(3s);
  measure("Scrolling list", [&] { Swing(game, {640, 300}, {0, 200}); });
  game.OpenLevel(0, FullestLevel(0));
  game.Tap("Hint");
  game.RunFor(1s);
  measure("Dialog over a board", [&] { game.RunFor(kSample); });
  game.Restart();
  support::OpenEditor(game);
  measure("Editor", [] {});
}

void MeasureHitches() {
  GameDriver game({.network = support::Network::kSocial, .wait_for_menu = false, .draw = true});
  fmt::print("{:24}{:>8}{:>13}{:>8}\n", "Slowest frame, in ms", "whole", "main thread", "logic");
  const auto step = [&](std::string_view name, const std::function<void()>& act) {
    const Costs costs = Record(game, [&] {
      act();
      game.RunFor(2s);
    });
    fmt::print("{:24}{:8.1f}{:13.1f}{:8.1f}\n", name, std::ranges::max(costs.whole) / 1ms,
               std::ranges::max(costs.main_thread) / 1ms, std::ranges::max(costs.logic) / 1ms);
  };
  const auto visit = [&](std::string_view button) {
    step(button, [&] { game.Tap(button); });
    game.Back();
    game.RunFor(1s);
  };
  step("Logo", [] {});
  step("World map", [&] { game.PointOf("Community"); });
  for (const char* button : {"Community", "My Levels", "Leaderboard"}) visit(button);
  step("Level map", [&] { game.Tap(WorldName(0)); });
  for (int world = 0; world < kWorlds; ++world) {
    step("A level of " + WorldName(world), [&] { game.OpenLevel(world, FullestLevel(world)); });
    step("  played and won", [&] { WinLevel(game); });
  }
}

void MeasureHugeAlerts() {
  std::string words;
  for (int i = 0; i < 200'000; ++i) words += "word ";
  const std::string megabyte(1'000'000, 'b');
  // One asks for a life and one sends one, as the local server tells of them.
  const auto patch = [](const std::string& asker, const std::string& giver) {
    return R"({"samples": [{"node": "sample-di", "name": ")" + asker +
           R"("}, {"node": "sample-ada", "name": ")" + giver +
           R"("}], "greeting": {"life_asked_by": "sample-di", "life_from": "sample-ada",
           "challenge_from": ""}})";
  };
  fmt::print("{:40}{:>8}{:>13}{:>8}\n", "Slowest frame of Alerts, in ms", "whole", "main thread",
             "logic");
  // The sample names first, which pay for the first sight of the screen in this process and so
  // tell that cost apart from that of the long names.
  for (const auto& [asker, giver, name] :
       {std::tuple(std::string(), std::string(), "the sample names"),
        std::tuple(megabyte, words, "asked by 1 MB, given by 200,000 words"),
        std::tuple(words, megabyte, "asked by 200,000 words, given by 1 MB")}) {
    GameDriver game({.network = support::Network::kSocial,
                     .server_data = asker.empty() ? "" : patch(asker, giver),
                     .draw = true});
    game.RunFor(1s);
    const auto step = [&](std::string_view label, const std::function<void()>& act) {
      const Costs costs = Record(game, act);
      fmt::print("{:40}{:8.1f}{:13.1f}{:8.1f}\n", label, std::ranges::max(costs.whole) / 1ms,
                 std::ranges::max(costs.main_thread) / 1ms, std::ranges::max(costs.logic) / 1ms);
    };
    fmt::print("{}\n", name);
    step("  opened", [&] {
      game.Tap("Alerts");
      game.RunFor(2s);
    });
    step("  scrolled", [&] {
      for (const float notches : {-3.f, -3.f, 3.f, 3.f}) {
        game.Scroll(game.PointOf("welcome"), notches);
        game.RunFor(0.3s);
      }
      game.Drag(game.PointOf("welcome"), game.PointOf("welcome") + engine::Vec2{0, 300});
      game.RunFor(1s);
    });
  }
}

void MeasureMemory() {
  constexpr int kLevelsPerRow = 10;
  // Enough frames for everything to be seen, and few enough to take a minute.
  constexpr int kStepsPerDrawing = 60;
  GameDriver game({.draw = true});
  int steps = 0;
  const auto drawing = game.StepEnded.Subscribe([&] {
    if (++steps % kStepsPerDrawing == 0) Draw();
  });
  for (int won = 0; won < kWorlds * state::kLevelsPerWorld;) {
    game.OpenLevel(won / state::kLevelsPerWorld, won % state::kLevelsPerWorld);
    AwaitBoard(game);
    WinLevel(game);
    game.RunFor(2s);
    if (++won % kLevelsPerRow != 0) continue;
    const Memory memory = MemoryOf(getpid());
    fmt::print("Memory after {:3} levels: {:.0f} MB, peak {:.0f} MB; {:.1f} MB allocated\n", won,
               memory.now, memory.peak, Allocated());
  }
}

}  // namespace bench
