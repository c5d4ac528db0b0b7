/*
 * Switches the waiting spinners and their touch-blocking panel on and off, turns the spinner a
 * little each frame, and fades a panel out whenever it appears.
 */
#include "shell/launch/loading_manager.h"

#include "engine/motion/tween.h"
#include "engine/ui/image.h"

namespace shell {
namespace {

constexpr float kDegreesASecond = 500;
constexpr engine::Vec3 kClockwise{0, 0, -1};

}  // namespace

void LoadingManager::EnableLoading() {
  isRotating = true;
  LoadingImage->SetActive(true);
  BackPanel->SetActive(true);
}

void LoadingManager::EnableLoading(bool) {
  EnableLoading();
  // The overload without an argument leaves the box as it finds it, and DisableLoading switches it
  // off, so blocking lasts for one showing only.
  BackPanel->Get<ui::Box>().SetEnabled(true);
}

void LoadingManager::DisableLoading() {
  isRotating = false;
  if (LoadingImage) LoadingImage->SetActive(false);
  BackPanel->SetActive(false);
  BackPanel->Get<ui::Box>().SetEnabled(false);
}

void LoadingManager::EnableLoggedOutLoading() { LoggedOutLoadingImage->SetActive(true); }
void LoadingManager::DisableLoggedOutLoading() { LoggedOutLoadingImage->SetActive(false); }

void Loading::OnEnable() { node().Get<ui::Image>().SetEnabled(true); }
void Loading::OnDisable() { node().Get<ui::Image>().SetEnabled(false); }

void Loading::OnUpdate() {
  // Scaled by the frame's length to keep the speed even: a frame of 0.02 s turns the image by 10
  // degrees.
  node().Rotate(engine::AngleAxis(kDegreesASecond * engine::Time().delta, kClockwise));
}

void FadePanelScript::OnEnable() {
  // The last fade ended at 0, so a panel shown again must first be made opaque.
  node().opacity = 1;
  motion::FadeTo(node(), 0, fadeTime,
                 {.timeline = engine::Timeline::kReal,
                  .on_done = [panel = engine::Handle(node())] { panel->SetActive(false); }});
}

}  // namespace shell
