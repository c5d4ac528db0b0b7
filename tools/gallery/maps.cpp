#include "gallery.h"

namespace {

using gallery::Tour;
using gallery::Visit;

void Swipe(Visit& game, float pixels) {
  game.Press({640 - pixels / 2, 560});
  for (int step = 1; step <= 10; ++step) game.MoveTo({640 + pixels * (step / 10.f - 0.5f), 560});
  game.RunFor(0.4s);
  game.Release();
}

const Tour kWorlds("maps-worlds", {}, [](Visit& game) {
  game.Shot("first", 2s);
  Swipe(game, -460);
  game.Shot("locked");
  game.UnlockLevels(2, 17);
  game.Shot("third", 2s);
  Swipe(game, 420);
  game.Shot("second");
});

const Tour kLevels("maps-levels", {}, [](Visit& game) {
  for (int world = 0; world < 3; ++world) {
    const std::string name = "World " + std::to_string(world + 1);
    const std::string prefix = std::to_string(world + 1);
    game.UnlockLevels(world, 0);
    game.RunFor(2s);
    game.Tap(name);
    game.Shot(prefix + "-start", 2s);
    game.UnlockLevels(world, 8);
    game.RunFor(2s);
    game.Tap(name);
    game.Shot(prefix + "-on-the-way", 2s);
    for (int swipe = 0; swipe < 11; ++swipe) Swipe(game, -1100);
    game.Shot(prefix + "-end");
  }
});

const Tour kCinematics("maps-cinematic", {.seasoned = false}, [](Visit& game) {
  for (int world = 0; world < 3; ++world) {
    const std::string prefix = std::to_string(world + 1);
    game.UnlockLevels(world, 0);
    game.RunFor(2s);
    game.Tap("World " + prefix);
    game.Shot(prefix + "-home", 2s);
    game.Shot(prefix + "-away", 2.2s);
    game.Shot(prefix + "-lost", 2s);
    game.Shot(prefix + "-road", 2.8s);
  }
});

}  // namespace
