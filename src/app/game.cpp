/*
 * Registers the scenes before loading the first, after FreshRun, the first member, has reset the
 * run state.
 */
#include "app/game.h"

#include "base/run_state.h"
#include "scenes/scenes.h"

namespace app {

Game::FreshRun::FreshRun() { base::ResetRunState(); }

Game::Game(const std::string& data_folder) : installation_(data_folder) {
  scenes::AddScenes();
  engine::Scenes().LoadFirst();
}

}  // namespace app
