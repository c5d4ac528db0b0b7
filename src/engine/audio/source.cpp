/*
 * Runs each source as a small state machine on real time, with the voice merely following it. Play
 * begins at once or waits out a delay, OnUpdate counts left_ down to the end of the delay or the
 * clip, and Begin starts the voice. The states advance even when no voice could be had, so voice_
 * may be null in any of them.
 */
#include "engine/audio/source.h"

#include "base/service.h"
#include "engine/scene/math.h"

namespace audio {
namespace {

std::unique_ptr<Voice> StartVoice(const Clip& clip, float volume, bool loop) {
  auto* speaker = base::Find<Speaker>();
  return speaker && clip.Length() > 0s ? speaker->Play(clip, volume, loop) : nullptr;
}

}  // namespace

void Source::Play(std::uint64_t delay_in_samples) {
  if (!Running() || !clip) return;
  // A paused source resumes with the time it had left, and a delay given now is ignored.
  if (state_ == State::kPaused) {
    state_ = State::kPlaying;
    if (voice_) voice_->SetPaused(false);
    return;
  }
  voice_.reset();
  state_ = State::kWaiting;
  // A delay of 22,050 samples is half a second.
  left_ = static_cast<float>(delay_in_samples) / kSamplesPerSecond;
  if (delay_in_samples == 0) Begin();
}

void Source::PlayOneShot(const Clip& other) {
  if (!Running()) return;
  if (auto voice = StartVoice(other, volume_ * gain_, false)) {
    one_shots_.push_back({std::move(voice), other.Length().count()});
  }
}

void Source::Pause() {
  // A start that is still waiting is dropped rather than paused, so the next Play begins anew.
  if (state_ == State::kWaiting) state_ = State::kStopped;
  if (state_ != State::kPlaying) return;
  state_ = State::kPaused;
  if (voice_) voice_->SetPaused(true);
}

void Source::Stop() {
  state_ = State::kStopped;
  voice_.reset();
  one_shots_.clear();
}

void Source::SetVolume(float volume) {
  volume_ = engine::Clamp01(volume);
  if (voice_) voice_->SetVolume(volume_ * gain_);
  for (const OneShot& shot : one_shots_) shot.voice->SetVolume(volume_ * gain_);
}

void Source::SetGain(float gain) {
  if (std::exchange(gain_, engine::Clamp01(gain)) != engine::Clamp01(gain)) SetVolume(volume_);
}

void Source::OnEnable() {
  if (play_on_enable) Play();
}

void Source::OnUpdate() {
  // The device runs a little behind the engine, and must not have its last samples cut off.
  constexpr float kGrace = 0.5f;
  const float delta = engine::Time().real_delta;
  for (OneShot& shot : one_shots_) shot.left -= delta;
  std::erase_if(one_shots_, [](const OneShot& shot) { return shot.left < -kGrace; });

  // Tests looping_, taken when the clip began, so that changing loop midway does not affect this
  // playing.
  if (state_ == State::kPaused || (state_ == State::kPlaying && looping_)) return;
  left_ -= delta;
  if (left_ > 0) return;
  if (state_ == State::kWaiting) return Begin();
  state_ = State::kStopped;
  // left_ goes on falling after the stop: at -0.2 the voice is kept, and a later update past -0.5
  // lets it go.
  if (left_ < -kGrace) voice_.reset();
}

void Source::Begin() {
  state_ = State::kPlaying;
  looping_ = loop;
  left_ = clip.Length().count();
  voice_ = StartVoice(clip, volume_ * gain_, loop);
}

}  // namespace audio
