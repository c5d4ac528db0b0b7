// What usage events and dialogs call the screen in front and the level being played.
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/string_literals.h"
#include "shell/launch/scene_switcher.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/puzzle_state.h"

namespace shell {
namespace {

using namespace StringLiterals;

// Every tab other than Favourite and Friends counts as Created.
const char* MyLevelsLabel() {
  using enum records::MyLevelState;
  const auto tab = MenuController::currentMyLevelState;
  return tab == Favourite ? FAVOURITE : tab == Friends ? BY_FRIENDS : CREATED;
}

std::string MenuLabel() {
  using enum records::MenuState;
  switch (MenuController::currentMenuState) {
    case SelectPuzzle:
      // worldNum counts from 0, so 0 gives "World 1 Screen".
      return "World " + std::to_string(MenuController::Instance().worldNum() + 1) + " Screen";
    case MyLevels:
      return MyLevelsLabel();
    case CommunityLevels:
      return COMMUNITY_LEVEL_SCREEN_NAME;
    case LeaderBoard:
      return LEADERBOARD_SCREEN_NAME;
    // The two loading states already carry the name of the screen they lead to, the same text that
    // GetScreenSourceName gives once play or the editor is in front.
    case LoadingPlay:
      return GAMEPLAY_SCREEN_NAME;
    case LoadingLevelMaking:
      return CREATE_LEVEL_SCREEN_NAME;
    case Achievement:
      return ACHIEVEMENT_SCREEN_NAME;
    case Setting:
      return SETTING_SCREEN_NAME;
    case AccetingChallenge:
      return CHALLENGE_LOG_SCREEN_NAME;
    case Alert:
      return ALERT_SCREEN_NAME;
    // A menu state without a case of its own is reported as the home screen.
    default:
      return HOME_SCREEN_NAME;
  }
}

}  // namespace

// The menu has many screens and is asked for its state; play and the editor have one name each.
// With none of the three in front the result is empty.
std::string CommonCanvasManager::GetScreenSourceName() {
  if (IsMenuInFront()) return MenuLabel();
  if (IsPlayInFront()) return GAMEPLAY_SCREEN_NAME;
  return IsEditorInFront() ? CREATE_LEVEL_SCREEN_NAME : "";
}

std::string CommonCanvasManager::GetLevelType() {
  using enum records::PuzzleType;
  // This brings in enumerators named CREATED and FAVOURITE, which hide the texts of the same name
  // inside this function. The cases therefore compare puzzle types, while the returned texts are
  // the ones ending in _LEVEL.
  switch (PuzzleState().currentPuzzleType) {
    case CREATED:
      return CREATED_LEVEL;
    case FAVOURITE:
      return FAVOURITE_LEVEL;
    case BYFRIENDS:
      return BY_FRIENDS_LEVEL;
    case TOPRATED:
      return COMM_TOP_RATED_LEVEL;
    case COMMUNITYLEVELNEW:
      return COMM_NEW_LEVEL;
    case EDITORSCHOICE:
      return EDITOR_CHOICE_LEVEL;
    case CHALLENGE:
      return CHALLENGE_LEVEL;
    // Puzzle types not listed above share this label.
    default:
      return DEFAULT_LEVEL;
  }
}

}  // namespace shell
