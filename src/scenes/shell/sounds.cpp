/*
 * Turns two tables into audio sources and hands these to the audio manager's fields. A table row
 * ties a field to a file name, so a new sound needs a row here and no further code. The whole tree
 * is built inactive and switched on at the end, when the fields are full.
 */
#include "scenes/shell/sounds.h"

#include "engine/audio/source.h"
#include "shell/services/audio_manager.h"
#include "state/levels/built_in_levels.h"

namespace scenes {
namespace {

using Audio = shell::AudioManager;

// Music loops, and is silent until it is faded in.
constexpr bool kMusic = true;

// `Field` is the type of the manager's member: one sound, or a list with a sound for each world.
// The pointer to member lets one loop fill many different fields, and a wrong pairing of table and
// field does not compile.
template <class Field>
struct Entry {
  Field Audio::*field;
  const char* name;
  bool music = false;
};

constexpr Entry<Audio::Sound> kSounds[] = {
    {&Audio::MainScreenAmbient, "music_home_ambient", kMusic},
    {&Audio::MainScreenMusicScore, "music_home", kMusic},
    {&Audio::GameplayMusic, "music_play", kMusic},
    {&Audio::ButtonTapOpen, "tap_open"},
    {&Audio::ButtonTapClose, "tap_close"},
    {&Audio::TabTap, "tap_tab"},
    {&Audio::LevelScreenPlayTap, "tap_play"},
    {&Audio::SettingsSlideButtonTapOn, "switch_on"},
    {&Audio::SettingsSlideButtonTapOff, "switch_off"},
    {&Audio::StoreBuyTap, "buy"},
    {&Audio::GameplayWin, "win"},
    {&Audio::GameplayPowerTap, "power_tap"},
    {&Audio::GameplayArrowPowerPlacedTap, "arrow_place"},
    {&Audio::GamePlayBreakableFall, "crumble"},
    {&Audio::GamePlayExplosion, "explosion"},
};

// A file for each world: "walk_1", "walk_2" and "walk_3".
constexpr Entry<Audio::SoundPerWorld> kSoundsPerWorld[] = {
    {&Audio::WorldLevelScreenAmbient, "music_map", kMusic},
    {&Audio::MainScreenWorldTap, "world_tap"},
    {&Audio::WorldLevelScreenLevelCubeTap, "level_tap"},
    {&Audio::GameplayPowerPlace, "power_place"},
    {&Audio::GameplayMazeFormation, "board_grow"},
    {&Audio::GameplayPointBInit, "home_appear"},
    {&Audio::GameplayPointBGrab, "home_grab"},
    {&Audio::GameplaycharacterWalk, "walk"},
    {&Audio::GameplaycharacterTeleportIn, "teleport_in"},
    {&Audio::GameplaycharacterTeleportOut, "teleport_out"},
    {&Audio::GameplaycharacterFall, "fall"},
    {&Audio::GameplaycharacterSlide, "slide"},
    {&Audio::GameplayTurn, "turn"},
    {&Audio::GameplayCharacterJump, "jump"},
    {&Audio::GameplayBlockerCube, "blocked"},
};

// The flag goes to the source as well as deciding the volume: music starts at 0, while effects
// keep the source's own volume.
audio::Source& AddSource(engine::Node& node, std::string name, bool music) {
  auto& source = node.Add<audio::Source>(audio::Clip{std::move(name)}, music);
  if (music) source.SetVolume(0);
  return source;
}

}  // namespace

// Adds a new manager at each call and does not look for an old one, so the caller must see to it
// that this runs once for a lasting parent.
void BuildSounds(engine::Node& parent) {
  engine::Node& node = parent.AddInactiveChild("AudioManager");
  engine::Node& sources = node.AddChild("Sources");
  // After its sources, which must be running by the time it starts the music.
  auto& manager = node.AddChild("Manager").Add<Audio>();
  for (const auto& [field, name, music] : kSounds) manager.*field = AddSource(sources, name, music);
  for (const auto& [field, name, music] : kSoundsPerWorld) {
    // Worlds count from 1 in file names but from 0 in the list: "walk_1" lands at index 0. Raising
    // kWorldCount therefore calls for one more file for each row of this table.
    for (int world = 1; world <= state::kWorldCount; ++world) {
      (manager.*field).push_back(AddSource(sources, name + ("_" + std::to_string(world)), music));
    }
  }
  // Must stay last. Switched on earlier, the manager could start while its fields were still
  // empty.
  node.SetActive(true);
}

}  // namespace scenes
