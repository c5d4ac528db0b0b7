// The level editor.
#include "support/game/editor.h"

#include "gallery/gallery.h"

namespace gallery {
namespace {

using puzzle::Cell;
using puzzle::Tool;

const Tour kFirstSteps("editor", {}, [](Visit& game) {
  OpenEditor(game);
  game.Shot("empty");
  game.Tap("Tutorial");
  // Shot lets its time pass before the picture, so the waits add up: these three are taken about
  // 3.6, 7.1 and 17.1 seconds after the tap.
  game.Shot("tutorial-paint", 3.6s);
  game.Shot("tutorial-start", 3.5s);
  game.Shot("tutorial-run", 10s);
  game.Tap("Got it!");
  game.Tap("Play");
  game.Shot("message", 0.5s);
  DragOver(game, Tool::Build, Cell{2, 3});
  game.Shot("drag");
  // The drag is still held down in the picture above, and has to end before the next tool is used.
  game.Release();
  game.RunFor(0.2s);
  Use(game, Tool::Start, {2, 3});
  game.Shot("chooser");
  game.Back();
  game.Shot("leave");
});

const Tour kEverything("editor-full", {.network = support::Network::kSocial}, [](Visit& game) {
  game.UnlockLevels(2, 1);
  OpenEditor(game);
  BuildLevelOfEverything(game);
  PickTool(game, Tool::Build);
  game.Shot("board");
  game.Tap("Play");
  game.Shot("test-run", 2.6s);
  // Waits for the words themselves, so the tour does not depend on how long the test run takes.
  game.RunUntilShown("You've Created");
  game.Shot("save", 1.2s);
  game.Tap("Save & Challenge");
  game.Shot("challenge", 1.2s);
});

}  // namespace
}  // namespace gallery
