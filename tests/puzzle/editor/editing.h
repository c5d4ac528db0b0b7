#pragma once

#include "puzzle/editor/level_making_manager.h"
#include "puzzle/playing.h"
#include "support/game/editor.h"

namespace puzzle {

// In the editor, with every tool unlocked.
class Editing : public Playing {
 protected:
  explicit Editing(support::GameSetup setup = {}) : Playing(std::move(setup)) {
    game.UnlockLevels(2, 1);
    OpenEditor(game);
  }

  static LevelMakingManager& Board() { return engine::MainCameraNode()->Get<LevelMakingManager>(); }
};

}  // namespace puzzle
