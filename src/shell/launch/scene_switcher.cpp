/*
 * Swaps the menu and play halves of the main scene and prepares the one that comes forward. Both
 * switching methods go through Show, which exchanges the nodes, records the new half and gives the
 * canvas its camera, and then they do what their own half needs. The functions at the end tell
 * where the player is, from that record or from the active scene's name.
 */
#include "shell/launch/scene_switcher.h"

#include "engine/motion/tween.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "puzzle/effects/gameplay_pfx_manager.h"
#include "puzzle/hints/hint_controller.h"
#include "puzzle/powers/power_locker.h"
#include "puzzle/screen/button_game_play.h"
#include "puzzle/screen/game_play_animation_manager.h"
#include "puzzle/thumbnails/screen_capture_manager.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/string_literals.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/audio_manager.h"
#include "shell/services/puzzle_state.h"

namespace shell {
namespace {

using records::CurrentScene;
using records::MenuState;

// The lives and gems make room for the board.
constexpr float kHeaderScaleInPlay = 0.75f;
constexpr auto kHeaderScaleTime = 1s;

void ScaleHeader(float scale) {
  motion::ScaleTo(*CommonCanvasManager::Instance().LifeAndGemsButton, engine::Vec3(scale),
                  kHeaderScaleTime);
}

bool IsInFront(CurrentScene half) {
  // A scene without a switcher gives false for both halves.
  const SceneSwitcher* switcher = SceneSwitcher::Find();
  return switcher && switcher->currentScene() == half;
}

}  // namespace

void SceneSwitcher::SwitchToPlayScene(int currentWorldNum) {
  // Comes first, so that the play half is active and recorded as in front before its powers, hints
  // and effects are set up.
  Show(CurrentScene::Play);
  CaptureCamera->Get<puzzle::ScreenCaptureManager>().DeleteOldPattern();
  const engine::Node& play = PlayCamera->node();
  play.Get<puzzle::PowerLocker>().LoadCurrentPowers();
  play.Get<puzzle::HintController>().DisableHintPanel();

  CommonCanvasManager::Instance().LifeAndGemsButton->SetActive(true);
  ScaleHeader(kHeaderScaleInPlay);

  auto& audio = AudioManager::Instance();
  audio.PlayGamePlayMusic();
  audio.PlayWorldMapMusic(0);
  audio.StopWorldMusic();

  // A temporary puzzle never starts the tutorial. SwitchToMenuScene clears the mark again, so it
  // holds for one visit to the board.
  if (!PuzzleState().isTempPuzzle) play.Get<puzzle::GamePlayAnimationManager>().CheckForTutorial();
  // The screen event is tracked only while there is no network error, and this check raises no
  // prompt.
  if (!ConnectivityHelper::Instance().IfNetworkErrorWithoutPrompt()) {
    AnalyticsHelper::Instance().TrackEvent(events::kGameplayScreen);
  }
  play.Get<puzzle::GameplayPFXManager>().PlayWorldAmbient(currentWorldNum);
}

void SceneSwitcher::SwitchToMenuScene(bool selectWorld) {
  // Must be asked before Show, which records the menu as in front and would make the answer false.
  if (IsPlayInFront()) PlayCamera->node().Get<puzzle::ButtonGamePlay>().DeselectAllPowers();
  Show(CurrentScene::Menu);

  auto& level = PuzzleState();
  // A challenge opened while the menu was at LogIn would otherwise lead back to the login panel,
  // so it goes to the world map. One opened from another state returns to that state unless
  // selectWorld is set.
  const bool challenge_at_login = level.currentPuzzleType == records::PuzzleType::CHALLENGE &&
                                  level.lastState == MenuState::LogIn;
  if (selectWorld || challenge_at_login) level.lastState = MenuState::SelectWorld;
  MenuController::Instance().ChangeStateFromPlayScene(level.lastState);

  // Cleared only now, because the choice above reads the puzzle type, and the menu can still see
  // the finished level's values while it changes state.
  level.currentPuzzleType = records::PuzzleType::DEFAULT;
  level.isTempPuzzle = false;
  level.CurrentLevelReward.reset();

  // Undoes the shrinking to 0.75 from SwitchToPlayScene, over the same second.
  ScaleHeader(1);
  AudioManager::Instance().StopGamePlayMusic();
}

void SceneSwitcher::Show(CurrentScene half) {
  const bool menu = half == CurrentScene::Menu;
  auto& canvas = CommonCanvasManager::Instance();
  // Before the swap, so that a panel which the new half opens as it appears stays open.
  canvas.ClearPanelStack();
  canvas.UserButton->SetActive(false);

  (menu ? PlayScene : MenuScene)->SetActive(false);
  // Recorded between the two swaps: components of the old half that ask while being disabled still
  // get the old half, and those of the new one get the new half as they are enabled.
  current_scene_ = half;
  PuzzleState().SetCurrentMenuScene(half);
  (menu ? MenuScene : PlayScene)->SetActive(true);

  canvas.SetRenderCamera(menu ? *MenuCamera : *PlayCamera);
}

void SceneSwitcher::SetWorld(int world) { MenuController::Instance().SetWorld(world); }

bool IsMenuInFront() { return IsInFront(CurrentScene::Menu); }
bool IsPlayInFront() { return IsInFront(CurrentScene::Play); }

// Goes by the scene's name and not by the switcher, so it also works where there is none.
bool IsEditorInFront() {
  return engine::Scenes().ActiveName() == StringLiterals::LEVEL_MAKING_SCENE;
}

}  // namespace shell
