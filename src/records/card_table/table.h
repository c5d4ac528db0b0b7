// What a card table is made of: its seats, the turn and the snapshot a table pushes on joining.
// Numbers stay the server's text unless typed; a table id is the table's bare address as text.
// An absent text stays empty (std::nullopt), apart from the fields that start as "".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace records {

// The extra action a turn offers.
enum class ShowSideShowState : int {
  NO_BUTTON = 0,
  SHOW_BUTTON = 1,
  SIDESHOW_BUTTON = 2,
  BET_SHOW_BUTTON = 3
};

// The chips notice that comes with a turn.
enum class ChipsState : int { NO_CHIPS = 0, NEED_CHIPS = 1, GET_CHIPS = 2 };

// The kind of a bet notice.
enum class EVENT_TYPE : int {
  NO_EVENT = 0,
  INITIAL_BET = 1,
  PLAYED_BLIND = 2,
  PLAYED_CHAAL = 3,
  ASKED_FOR_SHOW = 4,
  ASKED_FOR_SIDESHOW = 5,
  PACK = 6
};

// A private table as the player creates it, and as the create reply describes it.
struct TableData {
  std::optional<std::string> tableId_;  // The create reply's sender.
  std::optional<std::string> bootValue_;
  std::optional<std::string> playerMoney_;  // The player's chips at the table.
  std::optional<std::string> maxPlayers_;
  int index_ = 0;  // The player's own seat.
  bool fast_ = false;
  bool noLimitTable_ = false;
};

// One seat, as a seat update describes it.
struct SeatInfoStruct {
  bool m_cardsSeen = false;
  int m_index = 0;
  std::string m_playerJid;
  std::string m_playerName;
  std::string m_playerVcardHash;
  std::string m_level;
  std::string m_money;
  bool m_hasCards = false;
  std::vector<std::string> m_cards;
  std::string m_state;
  std::string m_giftIndex = "-1";  // The gift's picture; "-1" for none.
  std::string m_rank;
  bool m_isTimedout = false;
  std::string m_killMessage;  // Comes with a kill-table notice.
  std::string m_event;        // "join", "watch" or "getchips".
};

// Whose turn it is and what it allows. Times are absolute, on the card-table clock.
struct PlayerTurn {
  int64_t m_timeoutStartTime = 0;
  int64_t m_timeoutEndTime = 0;
  std::optional<std::string> m_index;  // The seat to act.
  int m_minChaal = 0;
  int m_maxChaal = 0;
  int m_incChaal = 0;
  int m_dealerMoney = 0;
  ShowSideShowState m_showSideShowState = ShowSideShowState::NO_BUTTON;
  std::optional<std::string> m_previousPlayer;  // Who acted before.
  std::optional<std::string> m_chipsInfo;
  ChipsState m_chipsState = ChipsState::NO_CHIPS;
};

// A turn as a table pushes it.
struct VonskGamePlayerTurnStruct : PlayerTurn {
  std::optional<std::string> m_tableId;
  std::optional<std::string> m_player;
  std::optional<std::string> footerMsg;
  bool isMsgDefault = false;
};

// The whole table, pushed when the player joins or watches it.
struct VonskGameTableInfoStruct {
  std::optional<std::string> m_tableId;
  std::optional<std::string> m_tableType;
  std::optional<std::string> m_maxPlayers;
  std::optional<std::string> m_bootValue;
  std::optional<std::string> m_max_blinds;
  std::optional<std::string> m_max_chaal;
  std::optional<std::string> m_pot_limit;
  std::optional<std::string> m_tableLevel;
  bool m_fastTable = false;
  int64_t m_tableTimeout = 0;  // Of a turn, in milliseconds.
  bool m_standUpNextRound = false;
  std::vector<SeatInfoStruct> m_seats;
  std::optional<std::string> m_currentTurnKey;  // The seat to act.
  PlayerTurn playerTurn;
  std::optional<std::string> m_tableState;
  std::optional<std::string> m_dealerIndex;
  std::optional<std::string> m_cardsPerPlayer;
  std::optional<std::string> m_potValue;
  std::optional<std::string> m_leaderPlayer;
  bool m_nolimit = false;
};

}  // namespace records
