/*
 * Turns each downloaded bundle into a record of one character's assets and answers lookups from
 * those records. LoadAllBundles fills the map under lower-case keys, and the getters reach it
 * through DataOf, which lowers the name in the same way. A getter called before the loading
 * therefore gives null assets instead of failing.
 */
#include "shell/launch/bundles/resource_loader.h"

#include "base/run_state.h"
#include "base/text.h"
#include "shell/launch/bundles/asset_bundle_download_manager.h"
#include "shell/launch/main_application.h"

namespace shell {
namespace {

ResourceLoader& instance = base::RunState(ResourceLoader{});

// Only the animation clips are named in the character's own letter case.
CharactersData CharacterFrom(platform::AssetBundle assets, const std::string& name) {
  const std::string lower = base::ToLower(name);
  // For a character named "Hero" the rig is "hero_Rig", the deck sprite "head_hero" and the first
  // attack clip "Hero_attack1", so a bundle must spell its assets exactly like this.
  return {.character = assets[lower + "_Rig"],
          .bigCardSprite = assets[lower + "_bigsprite"],
          .cardDeckSprite = assets["head_" + lower],
          .acAttack1 = assets[lower + "_attack_1_Audio"],
          .acAttack2 = assets[lower + "_attack_2_Audio"],
          .acAttack3 = assets[lower + "_attack_3_Audio"],
          .acVictory = assets[lower + "_Victory_Audio"],
          .acDeath = assets[lower + "_Death_Audio"],
          .acTaunt = assets[lower + "_Taunt_Audio"],
          .acFootSteps = assets[lower + "_Footstep"],
          .acSelection = assets[lower + "_Selection_Audio"],
          .acDamage = assets[lower + "_Damage_1_Audio"],
          .animationAttackClips = {assets[name + "_attack1"], assets[name + "_attack2"],
                                   assets[name + "_attack3"]},
          .animationVictoryClip = assets[name + "_victory"],
          .animationDeathClip = assets[name + "_death"],
          .animationWalkClip = assets[name + "_walk"]};
}

}  // namespace

ResourceLoader& ResourceLoader::getInstance() { return instance; }

void ResourceLoader::LoadAllBundles() {
  for (const std::string& name : characterNames) {
    // Repeated calls skip what is loaded. A bundle that could not be read leaves no entry, so the
    // next call tries it again.
    if (isAvailable(name)) continue;
    if (auto bundle = platform::ReadAssetBundle(BundlePath(name))) {
      characters_[base::ToLower(name)] = CharacterFrom(std::move(*bundle), name);
    }
  }
  // The panel is shown even if no bundle was read. mApp is empty until a MainApplication has been
  // created.
  if (MainApplication::mApp) MainApplication::mApp->showMainPanel();
}

bool ResourceLoader::isAvailable(Name name) const {
  return characters_.contains(base::ToLower(name));
}

// Callers pick clips by position. Selection comes before footsteps here, the reverse of their
// order in CharactersData.
std::array<platform::Asset, 9> ResourceLoader::GetAudioClips(Name name) const {
  const CharactersData& data = DataOf(name);
  return {data.acAttack1, data.acAttack2,   data.acAttack3,   data.acVictory, data.acDeath,
          data.acTaunt,   data.acSelection, data.acFootSteps, data.acDamage};
}

const CharactersData& ResourceLoader::DataOf(Name name) const {
  // Static because a reference to it is returned, which must outlive the call.
  static const CharactersData kNothing;
  const auto found = characters_.find(base::ToLower(name));
  return found == characters_.end() ? kNothing : found->second;
}

}  // namespace shell
