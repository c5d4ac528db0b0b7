// How a hand ends, what it deals and what is bet: the table's result and money notices.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/card_table/table.h"

namespace records {

// One player's line in a hand's result.
struct VonskGamePlayerStruct {
  std::string m_playerId;
  int m_playerIndex = 0;
  std::string m_winAmount;
  std::string m_winReason;  // The winning hand, in words.
  std::vector<std::string> m_cards;
  int m_dealerRefund = 0;
  std::vector<std::string> oldCards;
};

// The outcome of a hand, a show or a side show.
struct VonskGameResultStruct {
  std::string m_tableId;
  std::vector<VonskGamePlayerStruct> m_players;  // In the push's order.
  int64_t m_timeout = 0;                         // Absolute.
  bool m_isForcedShow = false;
  std::string m_winnerPlayerId;
  std::string m_winReason;
  bool m_displayResult = false;
};

// The description of a winning hand.
struct WiningInfoStruct {
  std::vector<std::string> m_kickers;
  std::vector<std::string> m_cards;
  std::optional<std::string> m_handInfo;
};

// One winning seat.
struct WinningPlayersStruct {
  std::optional<std::string> m_wonamount;
  std::vector<std::string> m_cards;
  WiningInfoStruct m_winningInfoStruct;
};

// How the pot is shared at the end of a hand.
struct MoneyDistributionStruct {
  std::optional<std::string> m_tableId;
  std::vector<WinningPlayersStruct> m_seats;
};

// The cards dealt to the player.
struct HandCardsInfoStruct {
  std::optional<std::string> m_tableId;
  std::optional<std::string> m_wildcard;
  std::optional<std::string> m_floorcard;  // The open card.
  std::vector<std::string> m_cards;
};

// The boot that opens a hand.
struct BootInfo {
  std::optional<std::string> tableId_;
  std::optional<std::string> dealerIndex_;
  std::optional<std::string> bootValue_;
  std::vector<std::string> playerIdsList_;  // Who takes part.
};

// A bet notice.
struct VonskGameBetInfoStruct {
  std::optional<std::string> m_tableId;
  std::optional<std::string> m_playerJid;
  std::optional<std::string> m_playedBet;
  EVENT_TYPE m_eventType = EVENT_TYPE::NO_EVENT;
  int m_dealerMoney = 0;
};

struct BetInfo {
  std::optional<std::string> tableId;
  std::optional<std::string> bet;
  std::optional<std::string> error;
};

struct CardInfo {
  std::optional<std::string> tableId;
  std::optional<std::string> playerId;
  std::vector<std::string> cards;
  int chaalMin = 0;
  int chaalMax = 0;
  int chaalInc = 0;
  ShowSideShowState state = ShowSideShowState::NO_BUTTON;
};

struct DistributeCards {
  std::optional<std::string> tableId;
  std::optional<std::string> cardsCount;
};

// The player's answer to a side-show request.
class ShowReplyData {
 public:
  ShowReplyData(std::optional<std::string> table_id, std::optional<std::string> from_player_id,
                std::optional<std::string> to_player_id, bool reply)
      : tableId_(std::move(table_id)),
        fromPlayerId_(std::move(from_player_id)),
        toPlayerId_(std::move(to_player_id)),
        reply_(reply) {}

  const std::optional<std::string>& getTableId() const { return tableId_; }
  const std::optional<std::string>& getFromPlayerId() const { return fromPlayerId_; }
  const std::optional<std::string>& getToPlayerId() const { return toPlayerId_; }
  bool isReply() const { return reply_; }

 private:
  std::optional<std::string> tableId_;
  std::optional<std::string> fromPlayerId_;  // Who asked.
  std::optional<std::string> toPlayerId_;    // Who answers.
  bool reply_;                               // Accepted.
};

struct ShowSideShowInfo {
  std::optional<std::string> tableId;
  std::string toPlayer;
  std::string fromPlayer;
  std::optional<std::string> bet;
  int64_t timeout = 0;
};

struct ShowSideShowReplyInfo {
  std::optional<std::string> tableId;
  std::optional<std::string> toPlayer;
  std::optional<std::string> fromPlayer;
  bool reply = false;
};

}  // namespace records
