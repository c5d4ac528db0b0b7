#include "scenes/shell/main_scene.h"

#include "art/ui/icons.h"
#include "challenges/challenges_time_counter.h"
#include "engine/scene/find.h"
#include "scenes/play/play_half.h"
#include "scenes/shell/common_canvas.h"
#include "scenes/shell/menu_half.h"
#include "scenes/shell/scene_loading.h"
#include "scenes/shell/sounds.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/launch/main_application.h"
#include "shell/launch/scene_switcher.h"
#include "shell/launch/shell_ports.h"
#include "shell/services/data_folder_notices.h"
#include "shell/services/links/deep_link.h"
#include "shell/store/gems_controller.h"

namespace scenes {
namespace {

using engine::Node;

void BuildGameController(Node& controller) {
  controller.Add<shell::ShellPorts>();
  controller.Add<shell::MainApplication>().AvatarImage = art::Symbol(art::Picture::kAvatar).texture;
  controller.Add<shell::ScreenTimeOutManager>();
  controller.Add<SceneLoadingLook>();
}

// All of these stay when the scene goes, so the way back from the editor does not build them again.
void BuildLastingServices(Node& scene) {
  BuildSounds(engine::KeptRoot());
  BuildCommonCanvas(scene, BuildLivesManager(scene));
  shell::DeepLink::Instance();
  shell::DataFolderNotices::Instance();
  shell::GemsController::Instance();

  challenges::ChallengesTimeCounter::Instance();  // The hub starts countdowns at the first login.
}

}  // namespace

void BuildMainScene(Node& scene) {
  // First, so that the hub is there before anything else is created.
  scene.AddChild("GameInitializer").Add<shell::GameInitializer>().gameControllerTemplate = {
      "GameController", BuildGameController};
  if (!shell::CommonCanvasManager::Find()) BuildLastingServices(scene);

  Node& switcher_node = scene.AddChild("SceneSwitcher");
  switcher_node.tag = shell::SceneSwitcher::kTag;
  auto& switcher = switcher_node.Add<shell::SceneSwitcher>();
  switcher.CaptureCamera = BuildThumbnailCamera(scene);
  switcher.MenuScene = scene.AddChild("MenuScene");
  switcher.MenuCamera = BuildMenuHalf(*switcher.MenuScene);
  switcher.PlayScene = scene.AddInactiveChild("PlayScene");
  switcher.PlayCamera = BuildPlayHalf(*switcher.PlayScene).Get<engine::Camera>();
}

}  // namespace scenes
