// The main scene has a menu half and a play half. The switcher shows one of them, and keeps the
// cameras, the header, the music and the panel stack in step.
#pragma once

#include "engine/scene/singleton.h"
#include "records/menu_state.h"

namespace engine {
class Camera;
}

namespace shell {

class SceneSwitcher : public engine::Singleton<SceneSwitcher> {
 public:
  static constexpr std::string_view kTag = "SceneSwitcher";

  engine::Handle<engine::Node> MenuScene, PlayScene;
  engine::Handle<engine::Camera> MenuCamera, PlayCamera;
  // Carries the thumbnail renderer, which switches its camera and light on by itself.
  engine::Handle<engine::Node> CaptureCamera;

  records::CurrentScene currentScene() const { return current_scene_; }

  // The menu calls this on entering LoadingPlay.
  void SwitchToPlayScene(int currentWorldNum);
  // Back to the world map, or else to the menu state that the level was opened from.
  void SwitchToMenuScene(bool selectWorld);
  void SetWorld(int world);

 private:
  void Show(records::CurrentScene half);

  records::CurrentScene current_scene_ = records::CurrentScene::Menu;
};

// Where the player is. All three are false in the logo scene.
bool IsMenuInFront();
bool IsPlayInFront();
bool IsEditorInFront();

}  // namespace shell
