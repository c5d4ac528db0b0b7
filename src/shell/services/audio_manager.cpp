/*
 * Plays, fades and stops the game's sounds according to the player's two switches, which are read
 * from the preferences into flags. Effects pass through two gates that check the effect flag and
 * skip missing sounds. Music goes through fades that move a source's volume over several frames,
 * with one routine slot for each source. The map tunes are also mixed by gain in the late update,
 * apart from their volume, so a fade and the mix can run together.
 */
#include "shell/services/audio_manager.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/service.h"
#include "engine/audio/source.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "state/app_settings.h"

namespace shell {
namespace {

using Sound = AudioManager::Sound;
using SoundPerWorld = AudioManager::SoundPerWorld;

constexpr int kOff = 0;
constexpr int kOn = 1;

// A switch that was never written reads as on.
int SwitchValue(std::string_view key) {
  return base::Use<platform::Preferences>().GetInt(key, kOn);
}

// Only an index outside the list falls back: with three entries, world 7 gives entry 0. An entry
// that is in range but null is returned as null, and an empty list gives null too; the play
// functions then stay silent.
Sound Pick(const SoundPerWorld& sounds, int world, int fallback = 0) {
  const int entry = base::HasIndex(sounds, world) ? world : fallback;
  return base::HasIndex(sounds, entry) ? sounds[entry] : nullptr;
}

// With three entries, worlds 0 and 9 both give entry 1. A list with a single entry gives null,
// since the fallback is also 1.
Sound PickFromSecond(const SoundPerWorld& sounds, int world) {
  return Pick(sounds, world == 0 ? 1 : world, 1);
}

void StopAll(const SoundPerWorld& sounds) {
  for (const Sound& sound : sounds) {
    if (sound) sound->Stop();
  }
}

}  // namespace

void AudioManager::OnEnable() {
  SetBackgroundMusicState();
  SetEffectMusicState();
}

// The maps' tunes run on under each other and under the play screen's, but only one is heard.
void AudioManager::OnLateUpdate() {
  // The map tune gets what the play screen's music leaves: at a gameplay volume of 0.25 the room
  // is 0.75.
  const float room = GameplayMusic ? 1 - GameplayMusic->Volume() : 1;
  const float step = AudioFadeSpeed * engine::Time().real_delta;
  for (const Sound& music : WorldLevelScreenAmbient) {
    if (!music) continue;
    const float wanted = music == newest_map_music_ ? room : 0;
    // Moves the gain by at most one step towards its target. At speed 10 and a frame of 0.016 s
    // the step is 0.16, so a gain of 0.5 that wants 0.75 becomes 0.66 now and 0.75 in the next
    // frame.
    music->SetGain(std::clamp(wanted, music->Gain() - step, music->Gain() + step));
  }
}

void AudioManager::SetBackgroundMusicState() {
  // The flag must be set before the music is started, because FadeIn reads it and does nothing
  // while it is false.
  isBackgroundMusicEnabled = SwitchValue(kMusicSwitch) == kOn;
  if (isBackgroundMusicEnabled) {
    PlayWorldMusic();
  } else {
    StopWorldMusic();
  }
}

void AudioManager::SetEffectMusicState() {
  // Checked when an effect starts, so one that is already sounding plays on to its end.
  isEffectMusicEnabled = SwitchValue(kEffectSwitch) == kOn;
}

void AudioManager::PlayEffect(const Sound& sound, Samples delay) {
  if (isEffectMusicEnabled && sound) sound->Play(delay);
}

void AudioManager::PlayEffectOneShot(const Sound& sound) {
  if (isEffectMusicEnabled && sound) sound->PlayOneShot();
}

// Depends on its own setting, not on either sound switch.
void AudioManager::vibratePhone() {
  if (state::AppSettings::IsPlayerTurnVibrateEnabled.Get()) base::Use<platform::Device>().Vibrate();
}

void AudioManager::PlayWorldMusic() {
  FadeIn(MainScreenAmbient);
  FadeIn(MainScreenMusicScore);
}

void AudioManager::StopWorldMusic() {
  FadeOut(MainScreenAmbient);
  FadeOut(MainScreenMusicScore);
}

void AudioManager::PlayWorldMapMusic(int world) {
  // Remembered even while the music switch is off. The previous map's tune is not faded here;
  // OnLateUpdate lowers its gain once it is no longer the newest.
  newest_map_music_ = Pick(WorldLevelScreenAmbient, world);
  FadeIn(newest_map_music_);
}

void AudioManager::StopWorldMapMusic() {
  // Tunes of maps visited earlier may still be running unheard, so the whole list is faded, not
  // just the newest.
  for (const Sound& music : WorldLevelScreenAmbient) FadeOut(music);
}

void AudioManager::PlayGamePlayMusic() { FadeIn(GameplayMusic); }
void AudioManager::StopGamePlayMusic() { FadeOut(GameplayMusic); }

// A source has one fade at a time: two would undo each other every frame, for ever.
void AudioManager::FadeIn(const Sound& music) {
  // The source's address picks its slot, which is created empty on first use. Restarting that slot
  // replaces a fade in the other direction.
  if (isBackgroundMusicEnabled && music) Restart(fades_[music.get()], FadeInAudio(music));
}

// Does not ask the switch: SetBackgroundMusicState has already cleared the flag when it stops the
// music.
void AudioManager::FadeOut(const Sound& music) {
  if (music) Restart(fades_[music.get()], FadeOutAudio(music));
}

// Takes the handle by value, so the routine has its own copy while it is suspended. It starts from
// the present volume, so a fade-out cut short at 0.4 is taken up from 0.4.
engine::Routine AudioManager::FadeInAudio(Sound music) {
  if (!music->IsPlaying()) music->Play();
  while (music->Volume() < 1) {
    music->SetVolume(music->Volume() + AudioFadeSpeed * engine::Time().delta);
    co_await engine::NextFrame();
  }
}

engine::Routine AudioManager::FadeOutAudio(Sound music) {
  while (music->Volume() > 0) {
    music->SetVolume(music->Volume() - AudioFadeSpeed * engine::Time().delta);
    co_await engine::NextFrame();
  }
  // Reached at once if the volume is already 0.
  music->Pause();
}

void AudioManager::PlayWorldTap(int world) { PlayEffect(Pick(MainScreenWorldTap, world)); }

void AudioManager::PlayWorldLevelClicked(int world) {
  PlayEffect(Pick(WorldLevelScreenLevelCubeTap, world));
}

void AudioManager::PlayPowerPlace(int world) { PlayEffect(Pick(GameplayPowerPlace, world)); }
void AudioManager::PlayMazeFormation(int world) { PlayEffect(Pick(GameplayMazeFormation, world)); }

void AudioManager::PlayCharacterWalk(int world) {
  const Sound walk = Pick(GameplaycharacterWalk, world);
  // PlayEffect would start the sound from its beginning, so a walk that is still playing is left
  // alone.
  if (walk && !walk->IsPlaying()) PlayEffect(walk);
}

void AudioManager::PlayCharacterTeleportIn(Samples delay, int world) {
  PlayEffect(Pick(GameplaycharacterTeleportIn, world), delay);
}

void AudioManager::PlayCharacterTeleportOut(Samples delay, int world) {
  PlayEffect(Pick(GameplaycharacterTeleportOut, world), delay);
}

void AudioManager::PlayCharacterFall(Samples delay, int world) {
  PlayEffect(Pick(GameplaycharacterFall, world), delay);
}

// The delay is unnamed because a one-shot is started without one.
void AudioManager::PlayCharacterSlide(Samples, int world) {
  PlayEffectOneShot(Pick(GameplaycharacterSlide, world));
}

void AudioManager::PlayPointBInit(int world) { PlayEffectOneShot(Pick(GameplayPointBInit, world)); }
void AudioManager::PlayPointBGrab(int world) { PlayEffectOneShot(Pick(GameplayPointBGrab, world)); }
void AudioManager::PlayTurn(int world) { PlayEffectOneShot(Pick(GameplayTurn, world)); }

void AudioManager::PlayBlockerSound(int world) {
  PlayEffectOneShot(PickFromSecond(GameplayBlockerCube, world));
}

void AudioManager::PlayJump(int world) {
  PlayEffectOneShot(PickFromSecond(GameplayCharacterJump, world));
}

void AudioManager::StopCharacterWalk(int) { StopAll(GameplaycharacterWalk); }

void AudioManager::StopCharacterSounds(int) {
  StopAll(GameplaycharacterWalk);
  StopAll(GameplaycharacterTeleportIn);
  StopAll(GameplaycharacterTeleportOut);
  StopAll(GameplaycharacterSlide);
}

void AudioManager::StopMazeFormation() { StopAll(GameplayMazeFormation); }

// Reads the preference itself rather than the manager's flag, and switches at once without a fade.
// A value other than 0 or 1 leaves the source as it is.
void SoundSetting::OnGameMusic() {
  auto& music = node().Get<audio::Source>();
  const int value = SwitchValue(AudioManager::kMusicSwitch);
  if (value == kOn && !music.IsPlaying()) music.Play();
  if (value == kOff && music.IsPlaying()) music.Pause();
}

}  // namespace shell
