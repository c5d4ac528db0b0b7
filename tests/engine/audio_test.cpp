#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "base/files.h"
#include "engine/audio/source.h"
#include "engine/audio/speaker.h"
#include "stage_fixture.h"
#include "support/temp_folder.h"

namespace audio {
namespace {

// Counts the voices that can be heard.
struct Ear : Speaker {
  struct Heard : Voice {
    explicit Heard(int& count) : count(++count) {}
    // Goes through SetPaused, so a voice that was already paused is not taken off the count twice.
    ~Heard() override { SetPaused(true); }
    void SetVolume(float) override {}
    // The old state less the new one: pausing a playing voice gives 0 - 1 = -1, resuming gives +1,
    // and repeating a state gives 0.
    void SetPaused(bool pause) override { count += std::exchange(paused, pause) - pause; }

    int& count;
    bool paused = false;
  };

  std::unique_ptr<Voice> Play(const Clip&, float, bool) override {
    return std::make_unique<Heard>(voices);
  }
  void SetMuted(bool) override {}

  int voices = 0;
  base::Provided<Speaker> provided{*this};
};

// Ear is the first base, so it is built before the stage and outlives it. Voices hold a reference
// to its count, and may still lower it while the stage is taken down.
class Playback : private Ear, public StageFixture {
 protected:
  using Ear::voices;

  // The text is a std::string literal because it holds zero bytes, at which a plain C string would
  // end. The member `source` already exists when this runs, so the file has to be there by the
  // first Play, not when the source is made.
  Playback() {
    using namespace std::string_literals;
    // One second: 100 samples of one byte.
    base::ReplaceFile(source.clip.name,
                      "RIFF\x88\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x64\0\0\0\x64\0\0\0\1\0\x08\0"
                      "data\x64\0\0\0"s +
                          std::string(100, '\x80'));
  }

  support::TempFolder folder;
  Source& source = engine::SceneRoot().AddChild().Add<Source>(Clip{folder / "one.wav"});
};

TEST_F(Playback, WaitsOutItsDelayAndLastsAsLongAsItsClipEvenAtTimeScaleZero) {
  engine::SetTimeScale(0);
  // The delay is given in samples, here half a second. The clip should thus sound from 0.5 to 1.5
  // seconds: the checks fall at 0.4, 1.4 and 1.6.
  source.Play(kSamplesPerSecond / 2);
  RunFor(0.4s);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(voices, 0);
  RunFor(1s);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(voices, 1);
  RunFor(0.2s);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Playback, GoesOnFromAPauseButOtherwiseStartsOver) {
  source.Play();
  RunFor(0.8s);
  // Starts over: without that the clip would have ended by 1.6 seconds. The count of 1 shows that
  // the first voice is gone.
  source.Play();
  RunFor(0.8s);
  EXPECT_EQ(voices, 1);
  source.Pause();
  RunFor(5s);
  EXPECT_EQ(voices, 0);

  // 0.8 seconds had been played before the pause, so 0.2 are left and 0.3 are enough to end it.
  source.Play();
  EXPECT_EQ(voices, 1);
  RunFor(0.3s);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Playback, LoopsUnderItsOneShotsUntilItsNodeIsHidden) {
  source.loop = true;
  source.Play();
  source.PlayOneShot();
  source.PlayOneShot();
  // The loop and two one-shots sound together; the one-shots run out and leave the loop.
  EXPECT_EQ(voices, 3);
  RunFor(3s);
  EXPECT_EQ(voices, 1);
  source.node().SetActive(false);
  EXPECT_EQ(voices, 0);
}

// Sixteen-bit stereo at the speaker's own rate.
std::string Wav(int seconds) {
  // WAV numbers have their lowest byte first: 300 in two bytes becomes 0x2C, 0x01.
  const auto bytes = [](std::uint32_t value, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
  };
  // Four bytes a frame: two channels of two bytes. The RIFF size written below is 36 more, the 44
  // bytes of header less the first 8.
  const std::uint32_t size = seconds * kSamplesPerSecond * 4;
  return "RIFF" + bytes(36 + size, 4) + "WAVEfmt " + bytes(16, 4) + bytes(1, 2) + bytes(2, 2) +
         bytes(kSamplesPerSecond, 4) + bytes(kSamplesPerSecond * 4, 4) + bytes(4, 2) +
         bytes(16, 2) + "data" + bytes(size, 4) + std::string(size, '\0');
}

TEST(Speaker, PlaysEachSoundAgainAfterManyOthersHaveComeAndGone) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  support::TempFolder folder;
  std::vector<Clip> clips;
  for (int i = 0; i < 8; ++i) {
    clips.push_back({folder / (std::to_string(i) + ".wav")});
    base::ReplaceFile(clips.back().name, Wav(3));
  }
  const auto speaker = OpenSpeaker();
  // Keeps the last clip sounding throughout, so it is also played while in use.
  const auto held = speaker->Play(clips.back(), 1, false);
  ASSERT_TRUE(held);
  for (int round = 0; round < 2; ++round) {
    // The voice returned is a temporary that ends with the statement, so each sound is stopped
    // before the next begins. The second round needs every clip to play again after that.
    for (const Clip& clip : clips) EXPECT_TRUE(speaker->Play(clip, 1, false)) << clip.name;
  }
}

// What the device is sent, left channel only.
struct Recording {
  // At 48,000 frames a second this is about 0.83 seconds, enough to hold the change from high to
  // low, some 24,000 frames in.
  static constexpr std::size_t kFrames = 40'000;

  std::vector<std::int16_t> left = std::vector<std::int16_t>(kFrames);
  // Written by SDL's audio thread and read by the test's. It is raised only after its sample is
  // stored, so the samples below it are complete.
  std::atomic<std::size_t> recorded = 0;
};

TEST(Speaker, PlaysMusicAtItsOwnPaceOnADeviceThatRunsAtAnotherRate) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  support::TempFolder folder;
  // Half a second high, then half a second low.
  const auto bytes = [](std::uint32_t value, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
  };
  std::string samples;
  for (int frame = 0; frame < kSamplesPerSecond; ++frame) {
    // The negative level wraps to an unsigned number, whose two low bytes are the 16-bit form of
    // -8000.
    const std::string level = bytes(frame < kSamplesPerSecond / 2 ? 8000 : -8000, 2);
    samples += level + level;
  }
  const Clip music{folder / "music.wav"};
  base::ReplaceFile(music.name, "RIFF" + bytes(36 + samples.size(), 4) + "WAVEfmt " + bytes(16, 4) +
                                    bytes(1, 2) + bytes(2, 2) + bytes(kSamplesPerSecond, 4) +
                                    bytes(kSamplesPerSecond * 4, 4) + bytes(4, 2) + bytes(16, 2) +
                                    "data" + bytes(samples.size(), 4) + samples);

  // As a sound card does that offers only its own rate.
  constexpr int kDeviceRate = 48'000;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
  ASSERT_EQ(Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, 1024), 0);
  {
    // The speaker and voice live in a block of their own so that they are gone before the audio is
    // closed.
    const auto speaker = OpenSpeaker();
    Recording recording;
    const auto voice = speaker->Play(music, 1, true);
    ASSERT_TRUE(voice);
    Mix_SetPostMix(
        [](void* to, Uint8* stream, int size) {
          auto& recording = *static_cast<Recording*>(to);
          const auto* frames = reinterpret_cast<const std::int16_t*>(stream);
          // Four bytes make a stereo frame, and the left sample comes first in each.
          for (int i = 0; i < size / 4; ++i) {
            const std::size_t at = recording.recorded;
            if (at == Recording::kFrames) return;
            recording.left[at] = frames[2 * i];
            recording.recorded = at + 1;
          }
        },
        &recording);
    // Waits for at most 500 times 10 milliseconds, or five seconds.
    for (int wait = 0; wait < 500 && recording.recorded < Recording::kFrames; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Unhooked before the check below, which may return early: the callback holds a pointer to
    // `recording`, a local of this block.
    Mix_SetPostMix(nullptr, nullptr);
    ASSERT_EQ(recording.recorded, Recording::kFrames);

    const auto high = std::ranges::find_if(recording.left, [](std::int16_t s) { return s > 4000; });
    // Searches from the first high sample on, so silence before the music does not count. If no
    // high was found, this yields the end too, and the check below fails.
    const auto low =
        std::ranges::find_if(high, recording.left.end(), [](std::int16_t s) { return s < -4000; });
    ASSERT_NE(low, recording.left.end());
    // Half a second of the device's own frames.
    EXPECT_NEAR(low - high, kDeviceRate / 2, 200);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace audio
