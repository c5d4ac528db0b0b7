// Every piece of music and every sound effect, one named operation for each. The manager decides
// whether a sound may play (the player's two switches) and how: restarted, overlapping or faded.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/singleton.h"

namespace audio {
class Source;
}

namespace shell {

class AudioManager : public engine::Singleton<AudioManager> {
 public:
  using Sound = engine::Handle<audio::Source>;
  using SoundPerWorld = std::vector<Sound>;
  // A delay, at 44,100 to the second.
  using Samples = std::uint64_t;

  // The preferences of the two switches. A switch is on exactly when its value is 1, the default.
  static constexpr std::string_view kMusicSwitch = "MusicButton";
  static constexpr std::string_view kEffectSwitch = "EffectButton";

  Sound ButtonTapOpen, ButtonTapClose, TabTap, LevelScreenPlayTap, StoreBuyTap;
  Sound SettingsSlideButtonTapOn, SettingsSlideButtonTapOff;
  Sound MainScreenAmbient, MainScreenMusicScore, GameplayMusic;
  Sound GameplayWin, GameplayPowerTap, GameplayArrowPowerPlacedTap;
  Sound GamePlayBreakableFall, GamePlayExplosion;
  SoundPerWorld MainScreenWorldTap, WorldLevelScreenAmbient, WorldLevelScreenLevelCubeTap;
  SoundPerWorld GameplayPowerPlace, GameplayMazeFormation, GameplayPointBInit, GameplayPointBGrab;
  SoundPerWorld GameplaycharacterWalk, GameplaycharacterFall, GameplaycharacterSlide;
  SoundPerWorld GameplaycharacterTeleportIn, GameplaycharacterTeleportOut;
  SoundPerWorld GameplayTurn, GameplayCharacterJump, GameplayBlockerCube;

  float AudioFadeSpeed = 10;  // Volume a second.
  bool isBackgroundMusicEnabled = true;
  bool isEffectMusicEnabled = true;

  // Call these after writing a switch's preference.
  void SetBackgroundMusicState();
  void SetEffectMusicState();

  // From its beginning, even if it is playing. A missing sound plays nothing.
  void PlayEffect(const Sound& sound, Samples delay = 0);
  // Over whatever the source is already playing.
  void PlayEffectOneShot(const Sound& sound);
  void vibratePhone();

  // Music fades in and out. Stopping works whatever the switch says.
  void PlayWorldMusic();
  void StopWorldMusic();
  void PlayWorldMapMusic(int world);
  void StopWorldMapMusic();
  void PlayGamePlayMusic();
  void StopGamePlayMusic();

  void PlayButtonTapOpen() { PlayEffect(ButtonTapOpen); }
  void PlayButtonTapClose() { PlayEffect(ButtonTapClose); }
  void PlayButtonTab() { PlayEffect(TabTap); }
  void PlayLevelScreenPlayTap() { PlayEffect(LevelScreenPlayTap); }
  void PlaySettingSlideOn() { PlayEffect(SettingsSlideButtonTapOn); }
  void PlaySettingSlideOff() { PlayEffect(SettingsSlideButtonTapOff); }
  void PlayStoreBuyTap() { PlayEffect(StoreBuyTap); }
  void PlayWinSound() { PlayEffect(GameplayWin); }
  void PlayPowerTap() { PlayEffect(GameplayPowerTap); }
  void PlayPowerArrowPlace() { PlayEffect(GameplayArrowPowerPlacedTap); }
  void PlayBreakableFall() { PlayEffectOneShot(GamePlayBreakableFall); }
  void PlayExplosion() { PlayEffectOneShot(GamePlayExplosion); }

  // Any number is a world here: an unknown one sounds like the first.
  void PlayWorldTap(int world);
  void PlayWorldLevelClicked(int world);
  void PlayPowerPlace(int world);
  void PlayMazeFormation(int world);
  void PlayCharacterWalk(int world);  // Never restarts a walk in progress.
  void PlayCharacterTeleportIn(Samples delay, int world);
  void PlayCharacterTeleportOut(Samples delay, int world);
  void PlayCharacterFall(Samples delay, int world);
  void PlayCharacterSlide(Samples ignored_delay, int world);
  void PlayPointBInit(int world);
  void PlayPointBGrab(int world);
  void PlayTurn(int world);
  // The first world, like an unknown one, borrows these two from the second.
  void PlayBlockerSound(int world);
  void PlayJump(int world);

  // Each stops its sounds at once, in every world.
  void StopCharacterWalk(int world = 0);
  void StopCharacterSounds(int world = 0);  // All but the fall.
  void StopMazeFormation();

 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  void FadeIn(const Sound& music);
  void FadeOut(const Sound& music);
  engine::Routine FadeInAudio(Sound music);
  engine::Routine FadeOutAudio(Sound music);

  std::map<const audio::Source*, engine::RoutineSlot> fades_;
  Sound newest_map_music_;
};

// Makes the audio source on its own node follow the music switch.
class SoundSetting : public engine::Component {
 public:
  void OnGameMusic();

 private:
  void OnStart() override { OnGameMusic(); }
};

}  // namespace shell
