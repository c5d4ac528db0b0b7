/*
 * Builds the level editor's scene in two halves: the board in the world, and the canvas of
 * controls over it. The editor's components are put on the camera's node first, because the
 * builders of the canvas look them up there and bind buttons to them. The board's manager holds
 * the placeholders and the hero, and ButtonLevelMaking holds the screen's parts.
 */
#include "scenes/editor/editor_scene.h"

#include "art/ui/widgets.h"
#include "art/worlds/sky.h"
#include "puzzle/board/cube_instance_manager.h"
#include "puzzle/editor/button_level_making.h"
#include "puzzle/editor/level_making_manager.h"
#include "puzzle/editor/level_making_tutorial_manager.h"
#include "puzzle/editor/level_power_locker.h"
#include "puzzle/effects/gameplay_pfx_manager.h"
#include "puzzle/hero/player_controller.h"
#include "puzzle/level/puzzle_solution_manager.h"
#include "scenes/editor/panels.h"
#include "scenes/play/play_board.h"
#include "shell/canvas/connectivity_helper.h"

namespace scenes {
namespace {

using engine::Node;
using puzzle::LevelMakingManager;

void BuildBoard(Node& scene, Node& camera) {
  auto& board = camera.Add<LevelMakingManager>();
  board.CubeHolder = scene.AddChild("CubeHolder");
  // One placeholder for each cell, stored under that cell and parented to CubeHolder, so the
  // holder must exist before the loop.
  for (const puzzle::Cell cell : puzzle::kAllCells) {
    board.pCubes[cell] = puzzle::AddPlaceholder(cell, *board.CubeHolder);
  }
  camera.Add<puzzle::PuzzleSolutionManager>();
  auto& cubes = camera.Add<puzzle::CubeInstanceManager>();
  // The hero is built with kLook + 1, where the sky takes kLook itself, so the two numbers must
  // not be swapped. The next line writes through playerController and has to come after this one.
  board.playerController = BuildHero(scene, cubes, LevelMakingManager::kLook + 1);
  board.playerController->gameplayPFXManager = BuildBoardEffects(camera);
}

// A plain night-coloured box over the whole canvas, hidden until the screen needs it, when it
// fades in.
Node& BuildCover(Node& canvas) {
  const render::BoxStyle night{.color = art::palette::kNight};
  auto& cover = ui::Add<ui::Box>(canvas, "EditorCover", night).Fill().Hidden();
  art::FadesIn(cover);
  return cover;
}

}  // namespace

void BuildEditorScene(Node& scene) {
  Node& camera = BuildBoardCamera(scene, "EditorCamera");
  camera.Add<shell::InteractibilityBasedOnInternetController>();
  art::Sky::AddTo(camera, LevelMakingManager::kLook);
  BuildBoard(scene, camera);

  // This and the tutorial manager must be on the node before BuildHud, which gets both from the
  // camera.
  auto& screen = camera.Add<puzzle::ButtonLevelMaking>();
  camera.Add<puzzle::LevelPowerLocker>();
  camera.Add<puzzle::LevelMakingTutorialManager>();

  ui::Canvas& canvas = art::Canvas(scene, "EditorCanvas");
  canvas.camera = camera.Get<engine::Camera>();
  editor::BuildHud(canvas, camera);
  editor::BuildSavePanel(canvas, camera);
  editor::BuildTutorial(canvas, camera);
  // Added last, so that it lies over the controls and the panels built before it.
  screen.CoverScreen = BuildCover(canvas);
}

}  // namespace scenes
