/*
 * Drives the game through whole levels, tutorials, controls and listed puzzles, and takes a named
 * picture at each stage. Each tour is a constant whose callback gets a Visit and works it step by
 * step, so a step starts from whatever screen the one before it left. ShowLevel holds the sequence
 * that the three worlds share.
 */
#include "gallery/gallery.h"
#include "social/lives/lives_manager.h"
#include "support/game/board.h"

namespace gallery {
namespace {

using puzzle::Powers;
using support::ListedLevel;

bool IsShown(std::string_view name) { return engine::FindByName(name) != nullptr; }

void ShowLevel(Visit& game, const std::string& name, int world, int level) {
  game.OpenLevel(world, level);
  game.Shot(name + "-rest");
  PlaceAnswer(game);
  game.Tap("Play");
  game.Shot(name + "-run", 3.2s);
  // How long the run takes depends on the board, so the wait is for a node of this name to exist,
  // with 120 s as its limit. The pictures after it are timed from that moment.
  game.RunUntil([] { return IsShown("pfx_point_B_grab"); }, 120s);
  game.Shot(name + "-home", 0.5s);
  game.Shot(name + "-win", 2.2s);
}

const Tour kWorlds("play", {}, [](Visit& game) {
  ShowLevel(game, "world1", 0, 38);
  ShowLevel(game, "world2", 1, 44);
  ShowLevel(game, "world3", 2, 45);
  // A board of few cubes is drawn nearer, and won in a few steps.
  game.OpenLevel(2, 4);
  game.Shot("small-board-rest");
  PlaceAnswer(game);
  game.Tap("Play");
  game.Shot("small-board-run", 1s);
  game.RunUntil([&] { return game.CanTap("Next"); });
  game.Shot("small-board-win", 1.2s);
  // Worlds and levels count from zero, so 49 is the last level of the first world and winning it
  // leads on to the next.
  game.OpenLevel(0, 49);
  WinLevel(game);
  game.Shot("next-world", 1.2s);
  // The very last level leads to no world.
  game.OpenLevel(2, 49);
  WinLevel(game);
  game.Shot("last-of-all", 1.2s);
});

const Tour kTutorials("tutorial", {}, [](Visit& game) {
  game.OpenLevel(0, 0);
  // Nothing is tapped before these pictures: the times alone choose the moment of the lesson that
  // is caught.
  game.Shot("arrow-choose", 0.5s);
  game.Shot("arrow-run", 3s);
  game.OpenLevel(0, 3);
  game.Shot("teleporter", 3s);
  game.OpenLevel(0, 9);
  game.Shot("slider", 4s);
  game.OpenLevel(1, 19);
  game.Shot("jumper", 2.4s);
  // The boards that teach are the smallest, and are drawn nearer.
  game.Tap("Got it!");
  game.Shot("jumper-board");
  game.OpenLevel(0, 0);
  game.Tap("Got it!");
  game.Shot("arrow-board");
});

const Tour kControls("controls", {}, [](Visit& game) {
  game.OpenLevel(0, 0);
  game.Back();
  // The first picture is taken with the arrow still held; Release then ends the drag, and the
  // chooser is what follows.
  DragOver(game, Powers::Arrow, {3, 3});
  game.Shot("drag");
  game.Release();
  game.Shot("chooser");
  game.Tap("Hint");
  game.Shot("hint-panel");
  game.Tap("Play");
  game.Shot("fall", 1.8s);

  game.OpenLevel(1, 30);
  game.Tap("Hint");
  game.Tap("Solve");
  game.Shot("hint-solving", 2.5s);

  game.OpenLevel(2, 8);
  game.Tap("Play");
  game.Shot("blast", 3.3s);
  // Spends lives until the count reads zero, so the picture does not depend on how many the player
  // had left after the blast.
  while (social::LivesManager::Instance().GetAmountOfLives() > 0) {
    social::LivesManager::Instance().DecreaseLife();
  }
  game.Shot("out-of-lives", 3s);
});

const Tour kHandedOver("listed", {}, [](Visit& game) {
  const auto full = std::make_shared<records::PuzzleInfo>(
      records::PuzzleInfo{.Question = std::string(49, '1') + ",1,0,6,6,0,U,9,4,0,12,1,2,3",
                          .Solution = "0,;0,;0,;0,;0,;0,"});
  OpenFromList(game, {full});
  game.Tap("Slider");
  game.TapAt(support::PixelOf(puzzle::Cell{0, 0}));
  game.Shot("full-board");
  // The full board is shared with the list opened above. Here it stands second, so that a puzzle
  // still follows the one that is won.
  OpenFromList(game, {std::make_shared<records::PuzzleInfo>(ListedLevel(1, 27)), full});
  WinLevel(game);
  game.Tap("Rate4");
  game.Shot("win", 1.2s);

  records::ChallengeInfo challenge{ListedLevel(2, 20)};
  challenge.Challengers = {{.FbId = "ann@game.example", .TimeRemaining = 7'510'000}};
  OpenChallenge(game, challenge);
  game.Shot("challenge");
  game.Tap("Stuck?");
  game.Shot("retry");
});

}  // namespace
}  // namespace gallery
