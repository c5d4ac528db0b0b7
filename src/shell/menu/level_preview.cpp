/*
 * Fills both labels from one of two sources: the temporary puzzle in PuzzleState, or the world and
 * level chosen in the menu.
 */
#include "shell/menu/level_preview.h"

#include "base/numbers.h"
#include "engine/ui/label.h"
#include "puzzle/screen/button_game_play.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/puzzle_state.h"

namespace shell {

void LevelPreview::OnEnable() {
  const auto& menu = MenuController::Instance();
  const bool from_list = PuzzleState().isTempPuzzle;
  // Levels count from 0, so puzzleNum 4 reads "Level 5".
  title->SetText(from_list ? CommonCanvasManager::GetLevelType()
                           : "Level " + std::to_string(menu.puzzleNum + 1));

  const auto& worlds = puzzle::ButtonGamePlay::levelNameString;
  const int world = from_list ? PuzzleState().tempPuzzleWorld : menu.worldNum();
  // A world without a name leaves the subtitle empty instead of reading past the list.
  subtitle->SetText(std::string(base::HasIndex(worlds, world) ? worlds[world] : ""));
}

}  // namespace shell
