/*
 * Puts together the play half from the board and the screen's panels, and builds two helpers that
 * stand apart from it: the camera for level thumbnails and the node that keeps the lives. The
 * camera's node is the meeting point of the play half, as the panels find each other's components
 * there.
 */
#include "scenes/play/play_half.h"

#include "art/ui/layout.h"
#include "art/worlds/sky.h"
#include "puzzle/challenge/retry_window.h"
#include "puzzle/hero/player_controller.h"
#include "puzzle/powers/power_manager.h"
#include "puzzle/screen/button_game_play.h"
#include "puzzle/thumbnails/screen_capture_manager.h"
#include "scenes/play/panels.h"
#include "scenes/play/play_board.h"
#include "shell/canvas/connectivity_helper.h"
#include "social/lives/lives_manager.h"
#include "social/lives/sync_life_state_manager.h"

namespace scenes {
namespace {

using engine::Node;

// Out of every other camera's sight.
constexpr engine::Vec3 kThumbnailStudio{0, -1000, 0};

}  // namespace

// The order is fixed by lookups: BuildPlayBoard adds the PowerManager that is read next, and
// ButtonGamePlay must be in place before BuildHud and BuildHintPanel ask for it.
Node& BuildPlayHalf(Node& half) {
  Node& camera = BuildPlayBoard(half);
  camera.Add<shell::InteractibilityBasedOnInternetController>();
  auto& powers = camera.Get<puzzle::PowerManager>();
  powers.BgObject = art::Sky::AddTo(camera);
  auto& screen = camera.Add<puzzle::ButtonGamePlay>();
  screen.playerController = powers.playerController;
  // Links back, so that the screen and the hero can each reach the other.
  screen.playerController->buttonGamePlay = screen;

  ui::Canvas& canvas = art::Canvas(half, "PlayCanvas");
  canvas.camera = camera.Get<engine::Camera>();
  play::BuildHud(canvas, camera);
  play::BuildPowerBar(canvas, camera);
  play::BuildHintPanel(canvas, camera);
  play::BuildChallengeHeader(canvas, camera);
  play::BuildWinOverlay(canvas, camera);
  play::BuildTutorials(canvas, camera);
  return camera;
}

Node& BuildThumbnailCamera(Node& parent) {
  using puzzle::ScreenCaptureManager;
  Node& studio = parent.AddChild("ThumbnailStudio");
  Node& node = studio.AddChild("ThumbnailCamera");
  auto& camera = node.Add<engine::Camera>();
  // Disabled, so that it does not draw along with the other cameras.
  camera.SetEnabled(false);
  // The cast keeps the fraction: as whole numbers, 4 / 3 would give 1.
  camera.aspect = static_cast<float>(ScreenCaptureManager::kWidth) / ScreenCaptureManager::kHeight;
  // The board and the camera are both children of the studio, so moving it keeps them in place to
  // each other.
  studio.SetLocalPosition(kThumbnailStudio);

  auto& capture = node.Add<ScreenCaptureManager>();
  capture.PatternHolder = studio.AddChild("Board");
  capture.sky = art::Sky::AddTo(node);
  // The sky starts switched off, and `capture` holds the handle to switch it on.
  capture.sky->node().SetActive(false);
  return node;
}

// The three components share one node, so they live and go together.
Node& BuildLivesManager(Node& parent) {
  Node& node = parent.AddChild("LivesManager");
  node.Add<social::LivesManager>();
  node.Add<social::SyncLifeStateManager>();
  node.Add<puzzle::ChallengeTimer>();
  return node;
}

}  // namespace scenes
