/*
 * Hangs a world's effects on the hero's model, and shows or hides them there. All access goes
 * through GetCurrentPFX, which answers null for a missing set or effect, and the callers then do
 * nothing.
 */
#include "puzzle/effects/player_pfx_manager.h"

#include <array>

#include "base/numbers.h"

namespace puzzle {
namespace {

// A new type must be added here too, or EnableCurrentPFX and StopAllPFX will pass it over.
constexpr std::array kAllTypes{PlayerPFXType::RUN, PlayerPFXType::SLIDE, PlayerPFXType::JUMP};

}  // namespace

void PlayerPFXManager::EnableCurrentPFX(int world, engine::Node& character) const {
  for (const PlayerPFXType type : kAllTypes) {
    engine::Node* effect = GetCurrentPFX(world, type);
    // Effects that already hang on this model are left alone, so a repeated call changes nothing.
    if (effect && effect->Parent() != &character) effect->SetParent(character);
  }
}

void PlayerPFXManager::PlayPlayerPFX(int world, PlayerPFXType type) const {
  if (engine::Node* effect = GetCurrentPFX(world, type)) EnablePFX(*effect);
}

void PlayerPFXManager::DisablePlayerPFX(int world, PlayerPFXType type) const {
  // SLIDE and JUMP are ignored here; StopAllPFX does hide them.
  if (type != PlayerPFXType::RUN) return;
  if (engine::Node* effect = GetCurrentPFX(world, type)) effect->SetActive(false);
}

void PlayerPFXManager::StopAllPFX(int world) const {
  for (const PlayerPFXType type : kAllTypes) {
    if (engine::Node* effect = GetCurrentPFX(world, type)) effect->SetActive(false);
  }
}

engine::Node* PlayerPFXManager::GetCurrentPFX(int world, PlayerPFXType type) const {
  if (!base::HasIndex(PlayerPFXs, world)) return nullptr;
  const PlayerPFX& effects = PlayerPFXs[world];
  switch (type) {
    case PlayerPFXType::RUN:
      return effects.PlayerRunPFX.get();
    case PlayerPFXType::SLIDE:
      return effects.PlayerSlidePFX.get();
    case PlayerPFXType::JUMP:
      return effects.PlayerJumpPFX.get();
  }
  return nullptr;
}

}  // namespace puzzle
