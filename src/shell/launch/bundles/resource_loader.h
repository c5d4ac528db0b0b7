// The characters of the downloaded bundles, by name in any letter case.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset_bundle.h"

namespace shell {

struct CharactersData {
  platform::Asset character, bigCardSprite, cardDeckSprite;
  platform::Asset acAttack1, acAttack2, acAttack3, acVictory, acDeath;
  platform::Asset acTaunt, acFootSteps, acSelection, acDamage;
  std::array<platform::Asset, 3> animationAttackClips;
  platform::Asset animationVictoryClip, animationDeathClip, animationWalkClip;
};

class ResourceLoader {
 public:
  using Asset = platform::Asset;
  using Name = std::string_view;

  static ResourceLoader& getInstance();

  // The characters to look for. The game has none yet.
  std::vector<std::string> characterNames;

  // Loads each of them once, and shows the main panel.
  void LoadAllBundles();

  bool isAvailable(Name name) const;
  // These give null assets for a character that is not loaded.
  Asset GetCharacter(Name name) const { return DataOf(name).character; }
  Asset GetCardDeckSprite(Name name) const { return DataOf(name).cardDeckSprite; }
  Asset GetBigSprite(Name name) const { return DataOf(name).bigCardSprite; }
  auto GetAttackAnimationClips(Name name) const { return DataOf(name).animationAttackClips; }
  Asset GetVictoryAnimationClips(Name name) const { return DataOf(name).animationVictoryClip; }
  Asset GetDeathAnimationClips(Name name) const { return DataOf(name).animationDeathClip; }
  Asset GetWalkAnimationClips(Name name) const { return DataOf(name).animationWalkClip; }
  // The three attacks, then victory, death, taunt, selection, footsteps and damage.
  std::array<Asset, 9> GetAudioClips(Name name) const;

 private:
  const CharactersData& DataOf(Name name) const;

  std::map<std::string, CharactersData> characters_;  // By lower-case name.
};

}  // namespace shell
