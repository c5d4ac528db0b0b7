/*
 * Places the level map's particle effects: one per world, one at the current level, and a
 * short-lived one for each tap on a level that has a button and an effect.
 */
#include "shell/maps/level_pfx_manager.h"

#include "base/numbers.h"
#include "engine/render/particles.h"
#include "shell/maps/level_input_controller.h"

namespace shell {

void LevelPFXManager::EnableWorldLevelPFX(int index) {
  for (int i = 0; i < std::ssize(WorldLevelsPFX); ++i) {
    if (WorldLevelsPFX[i]) WorldLevelsPFX[i]->SetActive(i == index);
  }
}

void LevelPFXManager::EnableCurrentLevelPFX(engine::Node& parent, const engine::Node& level) {
  CurrentLevelPFX->SetParent(parent);
  // Set after SetParent, so the place holds under the new parent.
  CurrentLevelPFX->SetPosition(level.Position() + pos);
}

void LevelPFXManager::ShowWorldTapPFX(int world, int level, bool isLocked) {
  constexpr engine::Vec3 kInFront{0, 0, -2};
  const auto& effects = isLocked ? WorldLockedTapPFX : WorldUnLockedTapPFX;
  const auto& map = node().Get<LevelInputController>();
  const engine::Node* button = map.ButtonOf(world, level);
  if (!button || !base::HasIndex(effects, world)) return;

  engine::Node& effect = map.world[world]->Instantiate(effects[world]);
  effect.SetPosition(button->Position() + kInFront);
  // The effect removes itself after its particles' start lifetime, so taps leave nothing behind.
  effect.Destroy(effect.Get<render::Particles>().StartLifetime());
}

}  // namespace shell
