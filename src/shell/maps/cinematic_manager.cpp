/*
 * Runs one film at a time over the menu, with the canvases hidden while it lasts. PlayCinematic
 * picks the film by the menu's world and starts the Play routine, which shows the skip button
 * after a delay and closes the film when its clip has run out. There are two ways out:
 * CloseCinematic marks the world as seen, while ReturnToMenu only restores the menu, so an
 * interrupted film can play again. A set cinematic_ means that a film is on.
 */
#include "shell/maps/cinematic_manager.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/service.h"
#include "engine/motion/animator.h"
#include "engine/scene/find.h"
#include "engine/scene/input.h"
#include "engine/scene/picking.h"
#include "engine/ui/canvas.h"
#include "platform/preferences.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/menu/menu_controller.h"

namespace shell {
namespace {

constexpr float kWideAspect = 1.77f;
constexpr float kSkipButtonDepth = 10;

// Stored on the device, so a change to this form would make every film count as unseen. World 2
// gives "Cinematic_2".
std::string SeenKey(int world) { return "Cinematic_" + std::to_string(world); }

}  // namespace

void CinematicManager::OnCreate() {
  const engine::Vec2 screen = engine::ScreenSize();
  const engine::Vec2 scale = PlaceholderObject->Scale();
  // A 1024 by 768 screen has an aspect of 1.33, so x and y both shrink to 1.33 / 1.77, about 0.75.
  PlaceholderObject->SetScale({scale * (screen.x / screen.y / kWideAspect), 1});
}

void CinematicManager::PlayCinematic(bool isForced) {
  const int world = node().Get<MenuController>().worldNum();
  if (!isForced && base::Use<platform::Preferences>().GetInt(SeenKey(world)) != 0) return;
  if (!base::HasIndex(CinematicObjects, world)) return;

  // Has to precede ShowCanvases(false), as it shows the canvases again. With no film on it does
  // nothing.
  if (cinematic_ != CinematicObjects[world]) ReturnToMenu();
  // Kept for CloseCinematic, so that the mark goes to the film's world even if the menu has moved
  // on.
  world_ = world;
  ShowCanvases(false);
  cinematic_ = CinematicObjects[world];
  cinematic_->SetActive(true);
  Restart(playing_, Play());
}

engine::Routine CinematicManager::Play() {
  auto* animator = cinematic_->Find<motion::Animator>();
  if (animator && !animator->IsPlaying()) {
    CommonCanvasManager::Instance().IsCinematicPlaying = true;
    animator->Play();
    const engine::Seconds length = animator->Length(animator->default_clip);
    co_await engine::Wait(SkipButtonShowDelay);

    const engine::Vec2 corner = engine::ScreenSize() * engine::Vec2(PaddingLeft, PaddingBottom);
    SkipButton->SetPosition(node().Get<engine::Camera>().ScreenToWorld({corner, kSkipButtonDepth}));
    SkipButton->SetActive(true);
    co_await engine::Wait(length - SkipButtonShowDelay);
  }
  // Comes last, since it stops the slot that holds this very routine. A film without an Animator
  // gets here at once.
  CloseCinematic();
}

void CinematicManager::CloseCinematic() {
  if (!cinematic_) return;
  ReturnToMenu();
  base::LogInfo("The cinematic is over");
  FadePanel->SetActive(true);
  base::Use<platform::Preferences>().SetInt(SeenKey(world_), 1);
}

void CinematicManager::ReturnToMenu() {
  if (!cinematic_) return;
  playing_.Stop();
  // cinematic_ is emptied before the node is switched off, so a nested call would stop at the
  // check above.
  std::exchange(cinematic_, nullptr)->SetActive(false);
  if (SkipButton) SkipButton->SetActive(false);
  ShowCanvases(true);
  if (auto* canvas = CommonCanvasManager::Find()) canvas->IsCinematicPlaying = false;
}

void CinematicManager::ShowCanvases(bool shown) {
  if (MenuCanvas) MenuCanvas->SetEnabled(shown);
  if (auto* common = CommonCanvasManager::Find()) {
    for (ui::Canvas* canvas : common->node().FindAllBelow<ui::Canvas>()) canvas->SetEnabled(shown);
  }
}

void CinematicManager::OnUpdate() {
  // A question from the server stops game time: the film would stand still, and hide the question.
  if (CommonCanvasManager::Instance().QuitPanel->ActiveSelf()) ReturnToMenu();

  const engine::InputState& input = engine::Input();
  if (!cinematic_ || !(input.PointerPressed() || input.PointerReleased())) return;
  const auto hit = engine::Pick(node().Get<engine::Camera>(), input.Pointer());
  if (!hit) return;

  if (input.PointerReleased() && hit->node->tag == kSkipButtonTag) CloseCinematic();
  if (const auto* touches = hit->node->Find<CinematicTouches>()) {
    (input.PointerPressed() ? touches->Pressed : touches->Released).Raise();
  }
}

}  // namespace shell
