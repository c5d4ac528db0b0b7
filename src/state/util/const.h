// Names and numbers that scenes and the code behind them share.
#pragma once

#include <chrono>

namespace state {

struct Const {
  static constexpr char TAG_GAME_CONTROLLER[] = "GameController";
  static constexpr char TAG_ALERT_DIALOG[] = "AlertDialog";
  static constexpr char GO_DIALOGS[] = "Dialogs";
  static constexpr char GO_MENU_BUTTONS[] = "MenuButtons";

  // The preference that names the panel to show next, and its values.
  static constexpr char LOAD_PANEL[] = "load_level";
  static constexpr int PANEL_NONE = -1;
  static constexpr int PANEL_MAIN = 1;
  static constexpr int PANEL_GUEST = 2;
  static constexpr int PANEL_LOGIN = 3;
  static constexpr int PANEL_LOADING = 4;

  // The card table.
  static constexpr char GO_NGUI_ROOT[] = "TableRoot";
  static constexpr char GO_NOTIFICATION[] = "Notifications";
  static constexpr char GO_PRIVATE_CHAT_DIALOG[] = "PrivateChat";
  static constexpr char GO_PLAYER[] = "Player";
  static constexpr char TAG_SEAT_[] = "Seat";
  static constexpr char GO_CHIPS_POS[] = "ChipsPos";
  static constexpr char GO_PLAYER_CHIPS_STACK[] = "Player_Stack";
  static constexpr char GO_PLAYER_CARDS[] = "PlayerCards";
  static constexpr char GO_PLAYER_CARDS_POS[] = "PlayerCardsPos";
  static constexpr char TABLE_TOURNAMENT[] = "Tournament";

  static constexpr std::chrono::milliseconds POINT_FIVE_SECOND{500};
  static constexpr std::chrono::seconds ONE_SECOND{1};
  static constexpr std::chrono::seconds THREE_SECOND{3};
};

}  // namespace state
