/*
 * Switches the standing ambient effects on and off, and spawns copies of the placement and bomb
 * effects under `holder`. The world index is checked before a set is read, so one out of range
 * does nothing. The ambient nodes are kept and reused, while the copies are thrown away, at the
 * latest when the component is disabled.
 */
#include "puzzle/effects/gameplay_pfx_manager.h"

#include "base/numbers.h"

namespace puzzle {

void GameplayPFXManager::PlayWorldAmbient(int world) const {
  // Goes through all sets, so a world without one still puts out the others' ambient effects.
  for (int other = 0; other < std::ssize(GamePlayPFXs); ++other) SetAmbient(other, other == world);
}

void GameplayPFXManager::DisableWorldAmbient(int world) const { SetAmbient(world, false); }

void GameplayPFXManager::PlayPowerPlacePFX(int world, const engine::Node& cube) const {
  if (!base::HasIndex(GamePlayPFXs, world)) return;
  Spawn(GamePlayPFXs[world].PowerDropPFX, cube.Position() + PowerPFXPosition);
}

void GameplayPFXManager::DisablePowerPlacePFX(int world) const {
  if (!base::HasIndex(GamePlayPFXs, world)) return;
  for (int i = 0; i < holder->ChildCount(); ++i) {
    engine::Node& effect = holder->Child(i);
    // Bomb copies hang under the same holder, so the name is what tells a placement effect from
    // them.
    if (effect.name == GamePlayPFXs[world].PowerDropPFX.name) effect.Destroy();
  }
}

void GameplayPFXManager::PlayBombPFX(int world, const engine::Node& cube) const {
  if (!base::HasIndex(GamePlayPFXs, world)) return;
  Spawn(GamePlayPFXs[world].BombPFX, cube.Position() + engine::kUp);
}

void GameplayPFXManager::StopAll() const {
  for (int world = 0; world < std::ssize(GamePlayPFXs); ++world) DisableWorldAmbient(world);
}

void GameplayPFXManager::EnableOrDisablePFX(engine::Node* effect, bool enable) {
  if (effect) effect->SetActive(enable);
}

void GameplayPFXManager::OnDisable() {
  StopAll();
  if (holder) holder->DestroyChildren();
}

void GameplayPFXManager::SetAmbient(int world, bool shown) const {
  if (!base::HasIndex(GamePlayPFXs, world)) return;
  EnableOrDisablePFX(GamePlayPFXs[world].WorldAmbientPFX.get(), shown);
}

void GameplayPFXManager::Spawn(const engine::Template& effect, engine::Vec3 position) const {
  if (effect) holder->Instantiate(effect).SetPosition(position);
}

}  // namespace puzzle
