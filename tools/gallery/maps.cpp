/*
 * Takes pictures of the world maps and the maps of levels, with progress put in place by shortcuts
 * in place of play. Worlds count from 0 in the calls and from 1 in the names on screen, so world 1
 * is "World 2". Much of a tour is timing: a wait either lets announcements pass or catches an
 * animation partway.
 */
#include "scenes/maps/maps.h"
#include "gallery/gallery.h"
#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/services/puzzle_state.h"
#include "support/game/shortcuts.h"

namespace {

using gallery::Tour;
using gallery::Visit;

const Tour kWorlds("maps-worlds", {}, [](Visit& game) {
  game.Shot("first", 2s);
  game.Swipe(-0.34f);
  game.Shot("locked");
  game.UnlockLevels(2, 17);
  game.Shot("third", 30s);
  // A positive part slides the map the other way, back from the third world to the second.
  game.Swipe(0.33f);
  game.Shot("second");
  for (int swipe = 0; swipe < 2; ++swipe) game.Swipe(-0.34f);
  game.Shot("last");
});

const Tour kOpening("maps-opening", {}, [](Visit& game) {
  game.RunFor(2s);
  game.Tap("World 1");
  game.RunFor(1s);
  // The progress and the world to unlock are both set while a map of levels is open, so they are
  // in place when Back returns to the worlds. The lock is then caught 1.2 seconds in, and again a
  // second later.
  support::StoreProgressUpTo(1, 0);
  shell::PuzzleState().UnlockedWorldForUnlockAnimation = 1;
  game.Back();
  game.Shot("lock-bursts", 1.2s);
  game.Shot("open", 1s);
  game.Tap("World 1");
  game.Shot("tap", 0.3s);
});

const Tour kNewWorld("maps-new-world",
                     {.server_data = R"({"settings": {"is_new_world_available": "true"}})"},
                     [](Visit& game) {
                       for (int swipe = 0; swipe < 3; ++swipe) game.Swipe(-0.34f);
                       game.Shot("teaser", 2s);
                       game.Tap("New World");
                       game.Shot("notice", 1.5s);
                     });

const Tour kCompany("maps-company", {.network = support::Network::kSocial}, [](Visit& game) {
  game.UnlockLevels(0, 5);
  game.RunFor(20s);
  // Two more players join each one on the first map.
  for (auto& [level, players] : hub::Hub().PlayerProgressForLevelScreen[0]) {
    // A level without players has no front() to copy, so it is passed over. The others gain a
    // blank record and a second pointer to their first player, which shares that player's record,
    // so a level with one player ends with three.
    if (players.empty()) continue;
    players.push_back(std::make_shared<records::LevelScreenPlayerProgress>());
    players.push_back(players.front());
  }
  game.Tap("World 1");
  game.Shot("challenge", 2s);
  game.Swipe(-0.70f);
  game.Shot("arrow");
});

const Tour kSavedLevels("maps-saved-levels", {}, [](Visit& game) {
  for (int level = 0; level < 12; ++level) shell::PuzzleState().SavePuzzleToFile("level");
  scenes::BuildSavedLevelList(shell::CommonCanvasManager::Instance().node());
  game.Shot("list");
});

const Tour kLevels("maps-levels", {}, [](Visit& game) {
  for (int world = 0; world < 3; ++world) {
    const std::string name = "World " + std::to_string(world + 1);
    const std::string prefix = std::to_string(world + 1);
    game.UnlockLevels(world, 0);
    game.RunFor(20s);
    game.Tap(name);
    game.Shot(prefix + "-start", 2s);
    game.UnlockLevels(world, 6);
    game.RunFor(20s);  // The goals that this earns are announced first.
    game.Tap(name);
    game.Shot(prefix + "-on-the-way", 2s);
    // Twelve swipes of 0.86 drag the map by about ten screen widths in all, to bring its far end
    // into view.
    for (int swipe = 0; swipe < 12; ++swipe) game.Swipe(-0.86f);
    game.Shot(prefix + "-end");
  }
});

const Tour kCinematics("maps-cinematic", {.seasoned = false}, [](Visit& game) {
  for (int world = 0; world < 3; ++world) {
    const std::string prefix = std::to_string(world + 1);
    game.UnlockLevels(world, 0);
    game.RunFor(2s);
    game.Tap("World " + prefix);
    // The four waits follow one animation from the tap on, so the pictures come at about 2, 4.2,
    // 6.2 and 9 seconds. A change to one wait moves the pictures after it.
    game.Shot(prefix + "-home", 2s);
    game.Shot(prefix + "-away", 2.2s);
    game.Shot(prefix + "-lost", 2s);
    game.Shot(prefix + "-road", 2.8s);
  }
});

}  // namespace
