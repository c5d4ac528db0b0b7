#pragma once

#include "engine/audio/speaker.h"
#include "engine/scene/component.h"

namespace audio {

inline constexpr int kSamplesPerSecond = 44'100;

// Plays a clip. It keeps the engine's real time, so it behaves the same with no speaker and goes on
// at time scale 0. Disabling it, or deactivating its node, stops it.
class Source : public engine::Component {
 public:
  explicit Source(Clip clip = {}, bool loop = false) : clip(std::move(clip)), loop(loop) {}

  // From the start, also when it is playing; after Pause, from where it was.
  void Play(std::uint64_t delay_in_samples = 0);
  // The clip once more, over whatever is playing.
  void PlayOneShot() { PlayOneShot(clip); }
  void PlayOneShot(const Clip& other);
  void Pause();
  // Ends the one-shots too.
  void Stop();
  // True while a delayed start is waiting; false while paused, and for one-shots.
  bool IsPlaying() const { return state_ == State::kWaiting || state_ == State::kPlaying; }

  float Volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  // Multiplies the volume, to balance this source against others without disturbing its fades.
  float Gain() const { return gain_; }
  void SetGain(float gain);

  // These two count from the next Play.
  Clip clip;
  bool loop;
  bool play_on_enable = false;

 private:
  enum class State { kStopped, kWaiting, kPlaying, kPaused };

  struct OneShot {
    std::unique_ptr<Voice> voice;
    float left = 0;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnUpdate() override;

  void Begin();

  State state_ = State::kStopped;
  float left_ = 0;  // Of the delay or of the clip.
  bool looping_ = false;
  float volume_ = 1;
  float gain_ = 1;
  std::unique_ptr<Voice> voice_;
  std::vector<OneShot> one_shots_;
};

}  // namespace audio
