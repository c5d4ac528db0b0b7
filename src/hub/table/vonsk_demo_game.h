// The model of the one open card table: who sits where and who watches, my seat, the pot, the turn
// and the table's state, and the two queues that put the table's traffic in order.
//
// One request is in flight at a time: the others wait, and only the oldest goes out, once the one
// before it has been answered. A reply goes to the head of the incoming queue and a push to its
// tail, and while a request is out only its reply is worked off, so the pushes that come meanwhile
// wait for it. The table hub (AppDelegate) builds the model, feeds it and hides it; the table's
// views read it and ask for table actions, and hear from it through the table hub's events.
//
// What an incoming event's item holds, by kind:
//   SEAT_SELECTION_SUCCESS      the seat index, as text
//   SEAT_SELECTION_ERROR        std::vector<std::string>: table id, seat index, error
//   PLAYER_AVATAR_UPDATED       records::PlayerAvatarData
//   TABLE_SEAT_UPDATE_RECEIVED  records::SeatInfoStruct
//   PLAYER_TURN_RECEIVED, PLAYER_TURN_UPDATE_RECEIVED  records::VonskGamePlayerTurnStruct
//   TABLE_LEAVE_RECEIVED, LEADER_RECEIVED, PLAYER_INFO_ERROR  a player's address, as text
//   TABLE_LEAVE_SUCCESS, TABLE_LEAVE_ERROR, TABLE_STANDUP_ERROR  the table id, as text
//   TABLE_STANDUP_SUCCESS       bool: the stand-up was immediate
//   BOOT_INFO_RECEIVED          records::BootInfo
//   WINNER_RECEIVED             records::VonskGameResultStruct
//   PLAYER_INFO_SUCCESS         records::GetPlayerInfoTaskData
//   PURCHASE_GIFT_ERROR, PURCHASE_GIFT_SUCCESS  int
//   GIFT_RECEIVED               records::RecvGiftInfo
//   GAME_CHAT_ACTION_SET_SUCCESS, GAME_CHAT_ACTION_SET_ERROR  records::GameChatActionStruct
//   DEALER_MESSAGE_RECEIVED     records::GameDealerInfo
//   TABLE_PLAYER_MONEY_UPDATE_RECEIVED  std::vector<std::string>: table id, player id, money
// An animation step carries the event's item, unless its raiser says otherwise.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/run_state.h"
#include "hub/table/table_records.h"
#include "records/card_table/gifts.h"
#include "records/card_table/players.h"
#include "records/card_table/results.h"
#include "records/card_table/table.h"

namespace hub {

class VonskDemoGame : public std::enable_shared_from_this<VonskDemoGame> {
 public:
  using Player = std::shared_ptr<VonskGamePlayer>;

  // Seats are numbered from here; my seat index 0 means that I only watch.
  static constexpr int kFirstSeat = 1;
  // A request that has waited this long while another is out means that the connection is stuck.
  static constexpr std::int64_t kLongestWaitMs = 20001;

  // The open table's model; null when no table is open. Whoever uses it past the current call
  // keeps a copy of the pointer, so a table that is hidden meanwhile stays whole for them.
  static inline std::shared_ptr<VonskDemoGame>& m_Instance =
      base::RunState<std::shared_ptr<VonskDemoGame>>();

  // The table that the player created, with the player at the seat the server gave.
  explicit VonskDemoGame(const records::TableData& table);
  // A table as the server describes it when the player joins or watches it.
  explicit VonskDemoGame(const records::VonskGameTableInfoStruct& snapshot);
  virtual ~VonskDemoGame() = default;

  // Builds a model and makes it the open table. One that was open is replaced, not destroyed:
  // the player has left its table, so what it still held queued goes nowhere.
  static std::shared_ptr<VonskDemoGame> Open(const records::TableData& table);
  static std::shared_ptr<VonskDemoGame> Open(const records::VonskGameTableInfoStruct& snapshot);
  static std::shared_ptr<VonskDemoGame> getInstance() { return m_Instance; }

  // Sends every queued request at once, in order, and closes the table. With no connection, what
  // the player asked of the table itself (a leave, a stand-up) is handed back, to be sent once
  // logged in again; what only served the table's screen is dropped.
  [[nodiscard]] std::vector<OutgoingNetworkEvent> destroy();
  // Sends a request of a table that is no longer open, addressed to that table. Gives the
  // request's id, which its answer carries; empty when nothing was sent.
  static std::string SendTo(const std::string& table_id, const OutgoingNetworkEvent& request);
  // Whether the model waits for the answer to a request of this kind.
  static bool AwaitsReply(OutgoingNetworkEventForGame kind);
  // Once destroyed: the ids of the requests whose answers are still to come, oldest first (the
  // one that was in flight, and those that the end sent).
  const std::vector<std::string>& Unanswered() const { return unanswered_; }

  // One table's life, from the snapshot or created table that opens it to its end. A snapshot of
  // the open table tells the same life again; the same id opened after its end is a new one.
  std::uint64_t Life() const { return life_; }

  // A reply to one of the model's requests, and a push from the table. Both work off the queue.
  void insertOnIncomingNetworkEvent(IncomingNetworkEvent event);
  void addOnIncomingNetworkEvent(IncomingNetworkEvent event);
  // The connection has closed, so the request in flight will not be answered: the model stops
  // waiting for it, and works off what it held. What waits to go out stays queued: nothing is
  // sent while there is no connection.
  void OnConnectionClosed();
  // A login has been made: what waited for it goes out, and counts its wait from now.
  void OnConnectionOpened();
  // The request in flight has ended with no answer, and none will come: the model stops
  // waiting for it, works off what it held and sends the next.
  void OnRequestUnanswered();

  // Table requests. Each waits its turn in the request queue.
  void selectDesiredSeatAtIndex(int seat);
  void setBet(const std::string& table_id, int amount);
  void seeCards();
  void sideShowReply(const std::string& from_player_id, const std::string& to_player_id,
                     bool accepted);
  void sideShow(const std::string& table_id, int amount);
  void show(const std::string& table_id, int amount);
  void standUpFromTable(bool now, int set);
  void leaveTable();
  void signalGetPlayerInfo(const std::string& player_id);
  void purchaseGiftAtIndex(int gift_index, std::int64_t gift_cost, const std::string& player_id,
                           bool to_all);
  void setGameChatAction(const std::string& table_jid, const std::string& player,
                         const std::string& action);
  void selectVariation(const std::string& variation_name);

  // Works off the incoming queue as far as the request in flight lets it; then the outgoing step.
  // Always false.
  virtual bool applyIncomingNetworkEvent();
  // Sends the oldest waiting request unless one is out or there is no connection. True when it
  // sent one.
  virtual bool applyOutgoingNetworkEvent();

  // Seats and players. Every look-up skips a seat that is only reserved.
  void addMe(Player player, int seat);
  void addPlayer(Player player, int seat);
  Player myPlayer() const;
  Player getPlayerAtIndex(int seat) const;
  int getPlayerCount() const;
  void createAndAddPlayerInGameWithInfo(const records::SeatInfoStruct& seat);
  bool playerStandUpAtIndex(int seat);
  void iLeaveTheTable();
  void playerLeaveTableAtIndex(int seat);
  bool playerLeaveTableWithPlayer(const Player& player);
  void makeActivePlayersPlayingAndResetTheirState(const records::BootInfo* boot);
  void bootInfoReceived(const records::BootInfo* boot) {
    makeActivePlayersPlayingAndResetTheirState(boot);
  }
  void resetPlayersState();
  int getDealerPlayerIndex() const;
  void setLeaderPlayer(const std::string& jid_text);
  // By a friend id, the node of an address (with or without "fb_") or a whole address.
  Player getPlayerForFbId(const std::string& id) const;
  Player getPlayerForJabberIdFromActive(const std::string& jid_text) const;
  Player getPlayerForJabberIdFromAll(const std::optional<records::Jid>& jid) const;
  static bool checkPlayerWithJid(const VonskGamePlayer& player, const records::Jid& jid);
  bool isItMe(const records::Friend& person) const;
  bool isItMe(const std::string& jid_text) const;

  // Money. Sums stop at the ends of the range.
  void addChipsToPot(std::int64_t chips);
  void subtractChipsFromPot(std::int64_t chips);
  std::int64_t getMoneyInPot() const { return m_moneyInPot; }
  // After a gift or theme bought with the table's money.
  void updateMyMoneyInGame(std::int64_t amount);

  // Animation steps for the views, through the table hub's events.
  void addVonskGameAnimationEvent(VonskGameAnimationEvent kind, std::any payload = {});
  void insertVonskGameAnimationEvent(VonskGameAnimationEvent kind, std::any payload = {});
  void addAnimateCardEventToPlayerAtIndex(int seat);
  void showActionBarNotification(const std::string& text, const records::ImageBytes& icon);

  const std::string& getTableId() const { return tableId; }
  int getMaxPlayers() const { return maxPlayers; }
  int getMyIndex() const { return myIndex; }
  VonskGameState getGameState() const { return m_gameState; }
  VonskGameState getGameState(VonskGameState state) { return m_gameState = state; }
  std::int64_t getResultTimeoutTime() const { return resultTimeoutTime; }
  const records::VonskGamePlayerTurnStruct& getCurrentPlayerTurnInfo() const {
    return m_currentPlayerTurnInfo;
  }
  // The seat whose turn it is; -1 for none.
  int getAnimatingPlayerKey() const;
  std::vector<records::GameMessageStruct>& getTableChatVector() { return tableChatVector; }
  const std::string& TableType() const { return tableType_; }
  std::int64_t TableTimeout() const { return tableTimeout_; }
  OutgoingNetworkEventForGame RequestInFlight() const { return m_outgoingEvent; }
  // The id of the request in flight, which its answer carries; empty when none is, or when it
  // went nowhere.
  const std::string& RequestIdInFlight() const { return outgoingId_; }
  // The seats in the order they were taken, reserved ones among them.
  const base::OrderedMap<int, Player>& ActivePlayers() const { return activePlayers; }
  const std::vector<Player>& WatchingPlayers() const { return watchingPlayers; }

 private:
  static constexpr int kNoTurn = -1;

  static bool Connected();
  static void MakeInstance(std::shared_ptr<VonskDemoGame> game);
  void WorkOffIncoming();
  void Queue(OutgoingNetworkEvent request);
  bool responseReceived() const;
  void HandleEvent(const IncomingNetworkEvent& event);
  std::string Send(const OutgoingNetworkEvent& request);
  void EndRequest() {
    m_outgoingEvent = OutgoingNetworkEventForGame::SEND_NONE;
    outgoingId_.clear();
  }
  static void FireOnSyncVonskGameTable(const std::string& message);
  VonskGameState getTableStateFromString(const std::string& word) const;
  void ShowNotice(const std::string& text, const records::ImageBytes& icon);
  Player FindAnywhere(const std::string& jid_text) const;
  // Whether the table has a seat of that index, from kFirstSeat to its size. Logs why not.
  bool HasSeat(int seat) const;
  void ClearTurnAt(int seat);

  void OnSeatSelected(const std::string& index);
  void OnSeatUpdate(const records::SeatInfoStruct& seat);
  void OnTurn(const records::VonskGamePlayerTurnStruct& turn);
  void OnTurnUpdate(const records::VonskGamePlayerTurnStruct& turn);
  void OnLeaveReceived(const std::string& jid_text);
  void OnStoodUp(bool now);
  void OnBoot(const records::BootInfo& boot);
  void OnLeader(const std::string& jid_text);
  void OnWinners(const records::VonskGameResultStruct& result);
  void OnAvatar(const records::PlayerAvatarData& avatar);
  void OnGift(const records::RecvGiftInfo& gift);
  void OnTableMoney(const std::vector<std::string>& update);

  OutgoingNetworkEventForGame m_outgoingEvent = OutgoingNetworkEventForGame::SEND_NONE;
  std::string outgoingId_;
  std::deque<IncomingNetworkEvent> m_incomingNetworkEventArray;
  std::deque<OutgoingNetworkEvent> m_outgoingNetworkEventArray;
  // Also held while a request goes out. A view may queue another from inside the send.
  std::recursive_mutex outgoing_lock_;
  base::OrderedMap<int, Player> activePlayers;
  std::vector<Player> watchingPlayers;
  std::vector<records::GameMessageStruct> tableChatVector;
  std::string tableId;
  VonskGameState m_gameState = VonskGameState::GAMESTATE_TABLECREATED;
  int maxPlayers = 0;
  std::string tableType_;
  int myIndex = 0;
  std::int64_t m_moneyInPot = 0;
  std::int64_t tableTimeout_ = 0;
  records::VonskGamePlayerTurnStruct m_currentPlayerTurnInfo;
  std::int64_t resultTimeoutTime = 0;
  bool destroyed_ = false;
  std::uint64_t life_ = 0;
  std::vector<std::string> unanswered_;
};

}  // namespace hub
