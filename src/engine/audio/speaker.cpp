#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "base/log.h"
#include "engine/audio/source.h"

namespace audio {
namespace {

constexpr int kChannels = 32;
constexpr int kBufferSamples = 1024;
// Longer sounds are music, and are kept in memory only while they play.
constexpr engine::Seconds kLongestKept = 5s;

using Samples = std::shared_ptr<Mix_Chunk>;

// Holds its channel until it is destroyed, also after the sound has ended.
class MixerVoice : public Voice {
 public:
  MixerVoice(int channel, bool& taken, Samples samples)
      : channel_(channel), taken_(taken), samples_(std::move(samples)) {
    taken_ = true;
  }

  ~MixerVoice() override {
    Mix_HaltChannel(channel_);
    taken_ = false;
  }

  void SetVolume(float volume) override {
    Mix_Volume(channel_, static_cast<int>(volume * MIX_MAX_VOLUME));
  }
  void SetPaused(bool paused) override { paused ? Mix_Pause(channel_) : Mix_Resume(channel_); }

 private:
  int channel_;
  bool& taken_;
  Samples samples_;
};

class Mixer : public Speaker {
 public:
  Mixer() {
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(kSamplesPerSecond, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (open_) {
      Mix_AllocateChannels(kChannels);
    } else {
      base::LogInfo("Playing without sound: {}", SDL_GetError());
    }
  }

  ~Mixer() override {
    kept_.clear();
    if (open_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<Voice> Play(const Clip& clip, float volume, bool loop) override {
    const auto free = std::ranges::find(taken_, false);
    const Samples samples = open_ && free != taken_.end() ? Load(clip) : nullptr;
    if (!samples) return nullptr;
    const int channel = static_cast<int>(free - taken_.begin());
    auto voice = std::make_unique<MixerVoice>(channel, *free, samples);
    voice->SetVolume(volume);
    Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0);
    return voice;
  }

  void SetMuted(bool muted) override { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

 private:
  Samples Load(const Clip& clip) {
    if (const auto known = kept_.find(clip.name); known != kept_.end()) return known->second;
    Samples samples(Mix_LoadWAV(clip.Path().c_str()), Mix_FreeChunk);
    if (!samples) base::LogWarning("The sound {} cannot be played: {}", clip.name, SDL_GetError());
    if (!samples || clip.Length() <= kLongestKept) kept_[clip.name] = samples;
    return samples;
  }

  bool open_ = false;
  std::array<bool, kChannels> taken_{};
  std::map<std::string, Samples> kept_;
};

}  // namespace

std::unique_ptr<Speaker> OpenSpeaker() { return std::make_unique<Mixer>(); }

}  // namespace audio
