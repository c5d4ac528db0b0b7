// What the open card table's model keeps and passes on: its participants, the network events it
// works off in order, the requests it sends one at a time, and the animation steps it raises for
// the table's views. Plain records, filled and read on the main thread.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "records/chat.h"
#include "records/friend.h"

namespace hub {

enum class VonskGameState {
  GAMESTATE_TABLECREATED = 0,
  GAMESTATE_WAIT_FOR_PLAYERS = 1,
  GAMESTATE_COLLECTING_BOOT = 2,
  GAMESTATE_SELECT_VARIATION = 3,
  GAMESTATE_VARIATION_SELECTED = 4,
  GAMESTATE_DEALING_CARDS = 5,
  GAMESTATE_TURN = 6,  // Mine.
  GAMESTATE_OTHER_PLAYER_TURN = 7,
  GAMESTATE_GAME_RESULT = 8,
  GAMESTATE_GAME_RESET = 9,
  GAMESTATE_GAME_DESTROY = 10,
};

// The kind of a table request. SEND_NONE also stands for no request in flight.
enum class OutgoingNetworkEventForGame {
  SEND_NONE = 0,
  SEND_SEAT_INDEX = 1,
  SEND_BET = 2,
  SEND_SEE_CARDS = 3,
  SEND_SIDESHOW_REPLY = 4,
  SEND_SIDESHOW = 5,
  SEND_SHOW_REPLY = 6,
  SEND_SHOW = 7,
  SEND_STANDUP = 8,
  SEND_LEAVE = 9,
  SEND_GET_PLAYER_INFO = 10,
  SEND_PURCHASE_GIFT = 11,
  SEND_CHANGE_DEALER = 12,
  SEND_TIP_DEALER = 13,
  SEND_GAME_CHAT_ACTION = 14,
  SEND_SELECT_VARIATION = 15,
};

// The kind of an event for the model. Note that the gift, side-show-reply and tip pairs put the
// error first.
enum class IncomingNetworkEventForGame {
  NONE,
  SEAT_SELECTION_SUCCESS,
  SEAT_SELECTION_ERROR,
  PLAYER_AVATAR_UPDATED,
  TABLE_SEAT_UPDATE_RECEIVED,
  PLAYER_TURN_RECEIVED,
  PLAYER_TURN_UPDATE_RECEIVED,
  HAND_CARDS_RECEIVED,
  TABLE_LEAVE_RECEIVED,
  TABLE_LEAVE_SUCCESS,
  TABLE_LEAVE_ERROR,
  TABLE_STANDUP_SUCCESS,
  TABLE_STANDUP_ERROR,
  BOOT_INFO_RECEIVED,
  DISTRIBUTE_CARDS_RECEIVED,
  BET_RECEIVED,
  BET_SUCCESS,
  BET_ERROR,
  SEECARDS_SUCCESS,
  SEECARDS_ERROR,
  CARDS_SEEN,
  SIDESHOW_RECEIVED,
  SIDESHOW_REPLY_RECEIVED,
  SIDESHOW_RESULT_RECEIVED,
  SIDESHOW_REPLY_ERROR,
  SIDESHOW_REPLY_SUCCESS,
  SIDESHOW_SUCCESS,
  SIDESHOW_ERROR,
  SHOW_RECEIVED,
  SHOW_SUCCESS,
  SHOW_ERROR,
  LEADER_RECEIVED,
  WINNER_RECEIVED,
  PLAYER_INFO_SUCCESS,
  PLAYER_INFO_ERROR,
  SHOW_AD,
  PURCHASE_GIFT_ERROR,
  PURCHASE_GIFT_SUCCESS,
  GIFT_RECEIVED,
  CHANGE_DEALER_SUCCESS,
  CHANGE_DEALER_ERROR,
  CHANGE_DEALER_RECEIVED,
  TIP_DEALER,
  TIP_DEALER_ERROR,
  TIP_DEALER_SUCCESS,
  TIP_DEALER_RECEIVED,
  GAME_CHAT_ACTION_SET_SUCCESS,
  GAME_CHAT_ACTION_SET_ERROR,
  DEALER_MESSAGE_RECEIVED,
  CHANGE_DEALER,
  TABLE_PLAYER_MONEY_UPDATE_RECEIVED,
  TOURNAMENT_MESSAGE_RECEIVED,
  CHOOSE_VARIATION_RECEIVED,
  SELECT_VARIATION_SUCCESS,
  SELECT_VARIATION_ERROR,
  SELECTED_VARIATION_RECEIVED,
};

// The kind of an animation step for the table's views.
enum class VonskGameAnimationEvent {
  ANIMATE_STARTING_NEW_ROUND,
  ANIMATE_DEALER,
  ANIMATE_HAND_CARDS,
  ANIMATE_CARD_TO_PLAYER,
  SHOW_PLAYERS_CARDS_WITHOUT_ANIMATION,
  ANIMATE_BOOT_INFO_RECEIVED,
  ANIMATE_DISTRIBUTE_CARDS_RECEIVED,
  ANIMATE_COLLECTING_BOOT_AMOUNT,
  ANIMATE_INITIAL_BET,
  ANIMATE_PLAYER_AVATAR_UPDATED,
  ANIMATE_TABLE_UPDATE_RECEIVED,
  ANIMATE_PLAYER_TURN_RECEIVED,
  ANIMATE_PLAYER_TURN,
  ANIMATE_PLAYER_TURN_UPDATE_RECEIVED,
  ANIMATE_TABLE_STANDUP,
  ANIMATE_TABLE_LEAVE_RECEIVED,
  ANIMATE_LEADER_RECEIVED,
  ANIMATE_PLAYER_INFO_SUCCESS,
  ANIMATE_PLAYER_INFO_ERROR,
  ANIMATE_PLAYER_BET,
  ANIMATE_PLAYER_BET_SET_SUCCESS,
  ANIMATE_PLAYER_BET_SET_ERROR,
  ANIMATE_PLAYER_CARDS_SEEN,
  ANIMATE_SIDESHOW_RECEIVED,
  ANIMATE_SIDESHOW_REPLY_RECEIVED,
  ANIMATE_SIDESHOW_RESULT_RECEIVED,
  ANIMATE_SIDESHOW_REPLY_ERROR,
  ANIMATE_SIDESHOW_REPLY_SUCCESS,
  ANIMATE_SIDESHOW_SUCCESS,
  ANIMATE_SIDESHOW_ERROR,
  ANIMATE_SHOW_RECEIVED,
  ANIMATE_SHOW_SUCCESS,
  ANIMATE_SHOW_ERROR,
  ANIMATE_WINNER_COMES,
  ANIMATE_WINNER_RECEIVED,
  ANIMATE_CLEAR_FOR_NEXT_ROUND,
  ANIMATE_SHOW_AD,
  ANIMATE_PURCHASE_GIFT_SUCCESS,
  ANIMATE_GIFT_RECEIVED,
  ANIMATE_CHANGE_DEALER_SUCCESS,
  ANIMATE_CHANGE_DEALER_ERROR,
  ANIMATE_CHANGE_DEALER_RECEIVED,
  ANIMATE_UPDATE_DEALER,
  ANIMATE_TIP_DEALER,
  ANIMATE_TIP_DEALER_ERROR,
  ANIMATE_TIP_DEALER_SUCCESS,
  ANIMATE_TIP_DEALER_RECEIVED,
  ANIMATE_GAME_CHAT_ACTION_SET_SUCCESS,
  ANIMATE_TOURNAMENT_MESSAGE_RECEIVED,
  ANIMATE_DEALER_MESSAGE_RECEIVED,
  ANIMATE_CHANGE_DEALER,
  ANIMATE_TABLE_PLAYER_MONEY_UPDATE_RECEIVED,
  ANIMATE_TABLE_INFO_DIALOG,
  ANIMATE_LOGGEDOUT,
  ANIMATE_TUTORIAL_BLIND_BET_PLAYED,
  ANIMATE_TUTORIAL_BOT2_CARDSEEN_INFO,
  ANIMATE_TUTORIAL_BOT1_CARDSEEN_INFO,
  ANIMATE_TUTORIAL_SIDE_SHOW,
  ANIMATE_TUTORIAL_SIDE_SHOW_PRESSED,
  ANIMATE_TUTORIAL_MY_LAST_TURN,
  ANIMATE_BLIND_ARROW_AND_TEXT,
  ANIMATE_SHOW_TUTORIAL_UI_DIALOG_BOX,
  ANIMATE_CHOOSE_VARIATION_RECEIVED,
  ANIMATE_SELECTED_VARIATION_RECEIVED,
};

enum class PlayerState { NOT_PLAYING = 0, PLAYING = 1 };

// One participant of the open table, seated or watching.
class VonskGamePlayer {
 public:
  static constexpr int kNoGift = -1;

  // Shares the record, which belongs to the friend store or the player when it is theirs.
  explicit VonskGamePlayer(std::shared_ptr<records::Friend> person);

  // Over the same friend record, with a chat of its own.
  std::shared_ptr<VonskGamePlayer> copy() const;

  // "1" from the first time it is read empty.
  const std::string& getPlayerLevel();
  void setPlayerLevel(std::string level) { playerLevel = std::move(level); }
  std::int64_t getTotalChips() const { return totalChips; }
  void setTotalChips(std::int64_t chips) { totalChips = chips; }
  void setPlaying() { playerState = PlayerState::PLAYING; }
  void setNotPlaying() { playerState = PlayerState::NOT_PLAYING; }
  bool isPlaying() const { return playerState == PlayerState::PLAYING; }
  bool isNotPlaying() const { return playerState == PlayerState::NOT_PLAYING; }
  PlayerState getPlayerState() const { return playerState; }
  void setPlayerState(PlayerState state) { playerState = state; }
  bool getSeenCards() const { return hasSeenCards; }
  void setCardsSeen(bool seen) { hasSeenCards = seen; }
  int getLastBet() const { return lastBet; }
  void setLastBet(int bet) { lastBet = bet; }
  bool dealer() const { return dealer_; }
  void setDealer(bool dealer) { dealer_ = dealer; }
  int getGiftIndex() const { return giftIndex; }
  void setGiftIndex(int index) { giftIndex = index; }
  // A blank picture, whatever the gift; null when none can be made.
  render::TexturePtr getGiftBitmap() const;
  // The table's views hold the cards; the record holds none.
  void removeAllCardsFromHandSprite() {}

  std::shared_ptr<records::Friend> contact;
  std::int64_t totalChips = 0;
  std::string playerLevel;
  PlayerState playerState = PlayerState::NOT_PLAYING;
  bool IsLeader = false;
  bool hasSeenCards = false;
  int giftIndex = kNoGift;
  int lastBet = 0;
  std::vector<records::GameMessageStruct> privateChatVector;
  bool isBlocked = false;

 private:
  bool dealer_ = false;
};

// One event for the model. What `item` holds depends on the kind: see VonskDemoGame.
struct IncomingNetworkEvent {
  IncomingNetworkEventForGame m_event = IncomingNetworkEventForGame::NONE;
  std::any item;
};

// One table request, waiting to go out.
struct OutgoingNetworkEvent {
  OutgoingNetworkEvent();

  // On base::Monotonic, so that no setting of the device's clock changes its age.
  std::int64_t created_at;
  bool m_bool = false;
  int m_int = 0;
  int m_int1 = 0;
  std::string m_string;
  std::string m_string1;
  std::string m_string2;
  OutgoingNetworkEventForGame m_event = OutgoingNetworkEventForGame::SEND_NONE;
  std::any m_data;
};

// One animation step for the table's views.
struct VonskGameAnimations {
  VonskGameAnimations(VonskGameAnimationEvent kind, std::any payload);

  VonskGameAnimationEvent m_event;
  std::any item;
  bool booleanFlag = false;
  // On base::Monotonic, in milliseconds.
  std::int64_t createdTime;
};

}  // namespace hub
