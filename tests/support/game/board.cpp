/*
 * Plays puzzle levels by turning board cells and bar buttons into screen points and sending
 * pointer input there through the GameDriver. Placing an answer reads the solution from the main
 * camera's node and repeats it as taps, step by step. Levels from a list or a challenge are opened
 * through the shell's shared state instead of by pointer. All of it works on whatever scene is in
 * front, so a board must stand before anything is placed.
 */
#include "support/game/board.h"

#include <fmt/core.h>

#include "engine/scene/camera.h"
#include "hub/main_app.h"
#include "puzzle/board/cube.h"
#include "puzzle/board/cube_instance_manager.h"
#include "puzzle/level/solution.h"
#include "puzzle/powers/drag_preview.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/launch/scene_switcher.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/puzzle_state.h"
#include "support/game/screen.h"

namespace support {
namespace {

using shell::PuzzleState;

// Run in full after a level is opened; nothing here checks earlier whether the board is done.
constexpr engine::Seconds kLongestBuild = 3s;
// The limit for a whole run up to the win panel, which normally ends the wait sooner.
constexpr engine::Seconds kLongestRun = 120s;
constexpr engine::Seconds kChooserOpening = 0.3s;

// Half a unit above the cube's position, which puts the point on the top face.
engine::Vec3 TopOf(puzzle::Cell cell) { return puzzle::PositionOf(cell) + 0.5f * engine::kUp; }

engine::Node& PlayCamera() { return *engine::Handle(engine::MainCameraNode()); }

engine::Node& BarButton(puzzle::Powers power) {
  return engine::Handle(engine::FindByName("PowerBar"))->Child(base::NameOf(power));
}

}  // namespace

engine::Vec2 PixelOf(puzzle::Cell cell) {
  return PlayCamera().Get<engine::Camera>().WorldToScreen(TopOf(cell));
}

// The preview floats kLift above the finger, so the finger has to aim that much below the top of
// the cube.
engine::Vec2 FingerFor(puzzle::Cell cell) {
  return PlayCamera().Get<engine::Camera>().WorldToScreen(TopOf(cell) -
                                                          puzzle::DragPreview::kLift * engine::kUp);
}

std::string TagAt(puzzle::Cell cell) {
  const engine::Node* cube = PlayCamera().Get<puzzle::CubeInstanceManager>().FindCube(cell);
  return cube ? cube->tag : "";
}

void Choose(GameDriver& game, puzzle::Direction direction) {
  game.RunFor(kChooserOpening);
  game.Tap(base::NameOf(direction));
}

void PlaceByTaps(GameDriver& game, const puzzle::Placement& step) {
  game.Tap(BarButton(step.power));
  game.TapAt(PixelOf(step.cell));
  // A portal needs its second cell as well, tapped before any direction is chosen.
  if (step.power == puzzle::Powers::Portal) game.TapAt(PixelOf(step.partner));
  if (IsDirected(step.power)) Choose(game, step.direction);
  // The second tap on the same button puts the power down. Otherwise a next step with the same
  // power would begin by deselecting it.
  game.Tap(BarButton(step.power));
}

void PlaceAnswer(GameDriver& game) {
  auto& solution = PlayCamera().Get<puzzle::Solution>();
  // A temporary puzzle brings its own solution, so the current level's is loaded just for the
  // others.
  if (!PuzzleState().isTempPuzzle) solution.SetCurrentSolution();
  for (const auto& step : PlacementsOf(solution.Current())) PlaceByTaps(game, step);
}

void DragOver(GameDriver& game, puzzle::Powers power, puzzle::Cell cell) {
  const engine::Vec2 from = TapPoint(BarButton(power)).value();
  const engine::Vec2 to = FingerFor(cell);
  game.Press(from);
  // Moves in three parts, so that the drag passes points in between: from x 100 to x 200 it stops
  // at 130, 160 and 200. The pointer stays pressed afterwards.
  for (const float part : {0.3f, 0.6f, 1.f}) game.MoveTo(engine::Lerp(from, to, part));
  game.RunFor(0.2s);
}

void WinLevel(GameDriver& game) {
  PlaceAnswer(game);
  game.Tap("Play");
  game.RunUntil([] { return engine::FindByName("Winpanel") != nullptr; }, kLongestRun);
}

void OpenFromList(GameDriver& game, const records::PuzzleList& list, int index) {
  // The loading below starts from the menu, so a level still in play is left first.
  if (shell::IsPlayInFront()) shell::SceneSwitcher::Instance().SwitchToMenuScene(true);
  auto& level = PuzzleState();
  level.currentPuzzleType = records::PuzzleType::TOPRATED;
  // The store is emptied first, so that `index` means the same place in the store as in `list`.
  hub::Hub().PuzzleStore.ClearStore(level.currentPuzzleType);
  hub::Hub().PuzzleStore.AddPuzzleRange(list, level.currentPuzzleType);
  level.isTempPuzzle = true;
  level.tempPuzzle = list.at(index)->Question;
  level.tempSolution = list.at(index)->Solution;
  level.tempPuzzleId = list.at(index)->PuzzleId;
  level.tempPuzzleLength = static_cast<int>(list.size());
  level.currPuzzleCounter = index;
  // Comes last, since the level to load is taken from the state filled in above.
  shell::MenuController::Instance().ChangeMenuState(records::MenuState::LoadingPlay);
  game.RunFor(kLongestBuild);
}

void OpenChallenge(GameDriver& game, const records::ChallengeInfo& challenge) {
  shell::CommonCanvasManager::Instance().PlayChallenge(
      std::make_shared<records::ChallengeInfo>(challenge));
  game.RunFor(kLongestBuild);
}

// The id is made from the two numbers: world 2, level 5 gives "listed-2-5".
records::PuzzleInfo ListedLevel(int world, int level) {
  return {.PuzzleId = fmt::format("listed-{}-{}", world, level),
          .Question = PuzzleState().p.GetCurrentPuzzle(world, level),
          .Solution = PuzzleState().p.GetCurrentPuzzleSolution(world, level),
          .World = world};
}

}  // namespace support
