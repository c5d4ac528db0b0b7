#pragma once

#include <string>

#include "app/card_table_link.h"
#include "engine/scene/stage.h"
#include "platform/installation.h"
#include "state/load_save_puzzle.h"

namespace app {

// One run of the game on a data folder, from the logo to the end. It makes no window and no
// connection of its own: its owner provides the renderer, the network and the server's addresses,
// feeds the stage its input and steps it.
class Game {
 public:
  explicit Game(const std::string& data_folder);

  engine::Stage& stage() { return stage_; }

 private:
  struct FreshRun {
    FreshRun();
  };

  FreshRun fresh_run_;
  platform::Installation installation_;
  state::LoadSavePuzzle puzzle_state_;
  engine::Stage stage_;
  CardTableLink card_table_;
};

}  // namespace app
