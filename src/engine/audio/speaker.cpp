#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/audio/source.h"
#include "engine/audio/wav_file.h"
#include "platform/quiet_probe.h"

namespace audio {
namespace {

constexpr int kChannels = 32;
constexpr int kBufferSamples = 1024;

using Samples = std::shared_ptr<Mix_Chunk>;

bool OpenDevice() {
  const platform::QuietProbe quiet;
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         // In the game's own format: the system converts it for the card, and music can stream.
         Mix_OpenAudioDevice(kSamplesPerSecond, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
}

// The device may be open already at another rate or with other channels than asked for, and then
// a file's samples cannot go to it as they are.
bool RunsAsAsked() {
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  return Mix_QuerySpec(&rate, &format, &channels) != 0 && rate == kSamplesPerSecond &&
         format == AUDIO_S16SYS && channels == 2;
}

// Holds its channel until it is destroyed, also after the sound has ended.
class MixerVoice : public Voice {
 public:
  MixerVoice(int channel, bool& taken, Samples samples)
      : channel_(channel), taken_(taken), samples_(std::move(samples)) {
    taken_ = true;
  }

  ~MixerVoice() override {
    Mix_HaltChannel(channel_);
    Mix_UnregisterAllEffects(channel_);
    taken_ = false;
  }

  void SetVolume(float volume) override {
    Mix_Volume(channel_, static_cast<int>(volume * MIX_MAX_VOLUME));
  }
  void SetPaused(bool paused) override { paused ? Mix_Pause(channel_) : Mix_Resume(channel_); }

  // From now on the channel's samples are replaced by the file's.
  void Stream(std::unique_ptr<WavFile> file) {
    stream_ = std::move(file);
    const auto read = [](int /*channel*/, void* bytes, int size, void* stream) {
      static_cast<WavFile*>(stream)->ReadLooping({static_cast<char*>(bytes), std::size_t(size)});
    };
    Mix_RegisterEffect(channel_, read, nullptr, stream_.get());
  }

 private:
  int channel_;
  bool& taken_;
  Samples samples_;
  std::unique_ptr<WavFile> stream_;  // Read on the mixer's thread until the channel is halted.
};

class Mixer : public Speaker {
 public:
  Mixer() {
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
    if (!open_ || free == taken_.end()) return nullptr;
    // Loops are music, which is streamed from its file over a channel that loops silence.
    auto file = loop ? std::make_unique<WavFile>(clip.Path()) : nullptr;
    const bool streams = file && runs_as_asked_ && file->IsStereo16BitAt(kSamplesPerSecond);
    const Samples samples =
        streams ? Samples(Mix_QuickLoad_RAW(silence_.data(), silence_.size()), Mix_FreeChunk)
                : Load(clip);
    if (!samples) return nullptr;
    const int channel = static_cast<int>(free - taken_.begin());
    auto voice = std::make_unique<MixerVoice>(channel, *free, samples);
    voice->SetVolume(volume);
    Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0);
    if (streams) voice->Stream(std::move(file));
    return voice;
  }

  void SetMuted(bool muted) override { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

 private:
  // Sounds stay decoded while they play. Of those that have ended, the latest are kept up to this
  // size, so that a level's own sounds are not read again each time, and the rest are let go.
  static constexpr std::size_t kIdleBytes = 2 << 20;

  struct Kept {
    std::string name;
    Samples samples;  // Null when the file cannot be played.
  };

  Samples Load(const Clip& clip) {
    const auto known = std::ranges::find(kept_, clip.name, &Kept::name);
    if (known == kept_.end()) {
      Samples samples(Mix_LoadWAV(clip.Path().c_str()), Mix_FreeChunk);
      if (!samples) {
        base::LogWarning("The sound {} cannot be played: {}", clip.name, SDL_GetError());
      }
      kept_.insert(kept_.begin(), {clip.name, std::move(samples)});
    } else {
      std::rotate(kept_.begin(), known, std::next(known));
    }
    Samples samples = kept_.front().samples;
    ForgetIdle();
    return samples;
  }

  void ForgetIdle() {
    std::size_t idle = 0;
    for (auto kept = kept_.begin(); kept != kept_.end();) {
      // A file that cannot be played is remembered, so that it is reported once.
      const bool held = !kept->samples || kept->samples.use_count() > 1;
      if (!held) idle += kept->samples->alen;
      kept = held || idle <= kIdleBytes ? std::next(kept) : kept_.erase(kept);
    }
  }

  const bool open_ = OpenDevice();
  const bool runs_as_asked_ = open_ && RunsAsAsked();
  std::array<Uint8, 4 * kBufferSamples> silence_{};
  std::array<bool, kChannels> taken_{};
  std::vector<Kept> kept_;  // The latest played first.
};

}  // namespace

std::unique_ptr<Speaker> OpenSpeaker() { return std::make_unique<Mixer>(); }

}  // namespace audio
