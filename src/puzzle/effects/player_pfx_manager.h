// The hero's effects, a set for each world. A world without a set, or a set without one of its
// effects, is passed over.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace puzzle {

struct PlayerPFX {
  engine::Handle<engine::Node> PlayerRunPFX;
  engine::Handle<engine::Node> PlayerJumpPFX;
  engine::Handle<engine::Node> PlayerSlidePFX;
};

enum class PlayerPFXType { RUN, SLIDE, JUMP };

class PlayerPFXManager : public engine::Component {
 public:
  std::vector<PlayerPFX> PlayerPFXs;

  // Hangs the world's effects on `character`, so that they turn with it.
  void EnableCurrentPFX(int world, engine::Node& character) const;
  void PlayPlayerPFX(int world, PlayerPFXType type) const;
  void PlayPlayerRunPFX(int world) const { PlayPlayerPFX(world, PlayerPFXType::RUN); }
  void PlayPlayerJumpPFX(int world) const { PlayPlayerPFX(world, PlayerPFXType::JUMP); }
  // Only RUN needs ending; the others end themselves.
  void DisablePlayerPFX(int world, PlayerPFXType type) const;
  void StopAllPFX(int world) const;
  static void EnablePFX(engine::Node& effect) { effect.SetActive(true); }

 private:
  engine::Node* GetCurrentPFX(int world, PlayerPFXType type) const;
};

}  // namespace puzzle
