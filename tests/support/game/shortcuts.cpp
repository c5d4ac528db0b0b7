/*
 * Sets or reads the game's own state directly where playing through the screens would take too
 * long. The functions work on the hub, the preferences and the menu controller of the running
 * game, so a game has to be started first.
 */
#include "support/game/shortcuts.h"

#include "hub/main_app.h"
#include "platform/preferences.h"
#include "shell/launch/scene_switcher.h"
#include "shell/menu/menu_controller.h"
#include "state/load_save_puzzle.h"

namespace support {

using records::MenuState;
using shell::MenuController;

bool IsPastLogin() {
  // Find comes first, as there may be no menu controller yet.
  return MenuController::Find() && MenuController::GetCurrentMenuState() != MenuState::LogIn;
}

void MarkIntroductionsSeen() {
  for (const char* key : {"Cinematic_0", "Cinematic_1", "Cinematic_2", "DisplayedWorld1Story",
                          "FirstTimeW1L1Tutorial", "LevelMakingAttempted"}) {
    base::Use<platform::Preferences>().SetInt(key, 1);
  }
}

void StoreProgressUpTo(int world, int level) {
  records::CurrentUser& user = *hub::Hub().CurrentUser();
  auto progress = std::make_shared<records::ProgressList>();
  for (int each = 0; each <= world; ++each) {
    // Worlds before `world` count as fully solved. For world 1, level 3, world 1 is stored with 2,
    // the index of its last solved level; level 0 stores -1, for none.
    const int solved = each < world ? state::kLevelsPerWorld : level;
    progress->push_back(std::make_shared<records::PlayerProgressInfo>(
        records::PlayerProgressInfo{user.FriendId(), each, solved - 1}));
  }
  user.SetProgress(progress);
  state::LoadSavePuzzle::LoadInstance()->SaveUserProgress(user);
}

void SwitchToLevel(int world, int level) {
  // The menu steps below need the menu scene, so a level in play is left first.
  if (shell::IsPlayInFront()) shell::SceneSwitcher::Instance().SwitchToMenuScene(true);
  auto& preferences = base::Use<platform::Preferences>();
  preferences.SetInt("W", world);
  preferences.SetInt("P", level);
  auto& puzzles = *state::LoadSavePuzzle::LoadInstance();
  puzzles.isTempPuzzle = false;
  puzzles.currentPuzzleType = records::PuzzleType::DEFAULT;

  auto& menu = MenuController::Instance();
  menu.SetWorld(world);
  menu.SetPuzzle(level);
  menu.ChangeMenuState(MenuState::SelectPuzzle);
  menu.ChangeMenuState(MenuState::LoadingPlay);
}

}  // namespace support
