// The spinner shown while a screen waits for the server. It keeps no count and has no time-out:
// show it before the request, and hide it on success, on error and when the screen closes.
#pragma once

#include "engine/scene/singleton.h"

namespace shell {

class LoadingManager : public engine::Singleton<LoadingManager> {
 public:
  static LoadingManager& LoadingManagerInstance() { return Instance(); }

  engine::Handle<engine::Node> LoadingImage, LoggedOutLoadingImage;
  // Full screen, behind the spinner. It takes every touch while its box is enabled.
  engine::Handle<engine::Node> BackPanel;
  bool isRotating = false;

  // Lets touches through.
  void EnableLoading();
  // Takes every touch, whatever the argument.
  void EnableLoading(bool dontAllowTouch);
  void DisableLoading();

  void EnableLoggedOutLoading();
  void DisableLoggedOutLoading();
};

// Turns the image on its node.
class Loading : public engine::Component {
 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
};

// Fades its panel away each time the panel is shown, and then hides it.
class FadePanelScript : public engine::Component {
 public:
  engine::Seconds fadeTime = 1s;

 private:
  void OnEnable() override;
};

}  // namespace shell
