/*
 * Turns requests for a scene into a number in wanted_, which Stage picks up at the end of the
 * frame, and runs the colored fade around such a change. Stage calls StepFade once a frame.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "base/log.h"

namespace engine {
namespace {

constexpr float kFadeSeconds = 0.2f;  // Each way.

}  // namespace

SceneLoader::Loading SceneLoader::Load(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) return {};
  wanted_ = index;
  // Loads asked for before the change share this Loading, and the last name wins.
  return loading_;
}

void SceneLoader::FadeTo(std::string name, Color color) {
  if (!fade_ && IndexOf(name) >= 0) fade_ = Fade{std::move(name), color};
}

Color SceneLoader::FadeCover() const {
  return fade_ ? fade_->color.WithAlpha(Clamp01(fade_->cover)) : kClear;
}

std::string SceneLoader::ActiveName() const { return active_ < 0 ? "" : scenes_[active_].name; }

int SceneLoader::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(scenes_, name, &Template::name);
  if (found != scenes_.end()) return static_cast<int>(found - scenes_.begin());
  base::LogError("There is no scene \"{}\"", name);
  return -1;
}

void SceneLoader::StepFade(float delta) {
  if (!fade_) return;
  // With a delta of 0.05 the cover moves by 0.05 / 0.2 = 0.25, so each way takes four frames.
  fade_->cover += (fade_->leaving ? delta : -delta) / kFadeSeconds;
  if (fade_->leaving && fade_->cover >= 1) {
    fade_->cover = 1;
    fade_->leaving = false;
    Load(fade_->scene);
  } else if (!fade_->leaving && fade_->cover <= 0) {
    fade_.reset();
  }
}

}  // namespace engine
