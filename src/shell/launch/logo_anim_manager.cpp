/*
 * Plays the logo clip with its sound, waits for its end, and then raises the loading picture's
 * opacity frame by frame while the menu scene is loaded.
 */
#include "shell/launch/logo_anim_manager.h"

#include "engine/audio/source.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "shell/canvas/string_literals.h"

namespace shell {
namespace {

constexpr auto kLogoHold = 0.25s;
constexpr float kFadeSpeed = 0.5f;  // Alpha a second.
constexpr float kAlphaAtLoad = 0.5f;

}  // namespace

void LogoAnimManager::OnStart() {
  anim->SetActive(true);
  auto& animator = anim->Get<motion::Animator>();
  animator.Play(kClip);
  anim->Get<audio::Source>().Play();
  LoadingImage->opacity = alpha;
  StartRoutine(LoadMenuLevel(animator.Length(kClip)));
}

engine::Routine LogoAnimManager::LoadMenuLevel(engine::Seconds logo_time) {
  co_await engine::Wait(logo_time + kLogoHold);
  motion::FadeTo(*LogoSprite, 0, kLogoHold);

  // From 0 at half a unit a second, the load starts after about one second and the loop ends after
  // about two. The exchange lets the load start only once. alpha must begin below 1, or the loop
  // and the load in it never run.
  for (bool loading = false; alpha < 1;) {
    LoadingImage->opacity = alpha;
    alpha += engine::Time().delta * kFadeSpeed;
    if (alpha > kAlphaAtLoad && !std::exchange(loading, true)) {
      engine::Scenes().Load(StringLiterals::MENU_SCENE);
      ProgressImage->SetActive(true);
    }
    co_await engine::NextFrame();
  }
}

}  // namespace shell
