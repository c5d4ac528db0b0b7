// The board's effects, a set for each world. A world without a set is passed over. The copies that
// it makes end themselves.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace puzzle {

struct GameplayPFX {
  engine::Template PowerDropPFX;
  engine::Handle<engine::Node> WorldAmbientPFX;
  engine::Template BombPFX;
};

class GameplayPFXManager : public engine::Component {
 public:
  std::vector<GameplayPFX> GamePlayPFXs;
  // The parent of the copies; it is emptied when play ends.
  engine::Handle<engine::Node> holder;
  // From the middle of the cube.
  engine::Vec3 PowerPFXPosition{0, 0.5f, 0};

  // In place of any other world's.
  void PlayWorldAmbient(int world) const;
  void DisableWorldAmbient(int world) const;
  void PlayPowerPlacePFX(int world, const engine::Node& cube) const;
  // Puts out those that are showing. The next placement has its effect all the same.
  void DisablePowerPlacePFX(int world) const;
  void PlayBombPFX(int world, const engine::Node& cube) const;
  void StopAll() const;
  // An absent effect is passed over.
  static void EnableOrDisablePFX(engine::Node* effect, bool enable);

 private:
  void OnDisable() override;

  void SetAmbient(int world, bool shown) const;
  void Spawn(const engine::Template& effect, engine::Vec3 position) const;
};

}  // namespace puzzle
