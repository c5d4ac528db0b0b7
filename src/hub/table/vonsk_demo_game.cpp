/*
 * Keeps the state of the open card table in step with the server. Incoming events pass through a
 * queue to HandleEvent, which changes seats, chips, pot and turn and raises steps for the views.
 * Requests made by the views go through a second queue; while one that awaits a reply is in
 * flight, later requests and other events are held back until its answer comes or it is given up.
 * Open makes a model the current instance, and destroy ends it. Seat index 0 means that the player
 * is watching, turn index -1 that nobody has the turn.
 */
#include "hub/table/vonsk_demo_game.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "base/clock.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "hub/app_delegate.h"
#include "hub/main_app.h"
#include "session/vcard_manager.h"

namespace hub {
namespace {

using enum IncomingNetworkEventForGame;
using enum OutgoingNetworkEventForGame;
using enum VonskGameAnimationEvent;
using enum VonskGameState;
using records::Jid;

constexpr char kNoTurnText[] = "-1";
constexpr char kPrivateTable[] = "Private";

// What the server sends may be absent or no number at all: such a number counts 0.
std::int64_t ReadInt64(const std::string& text) { return base::ParseInt64(text).value_or(0); }
std::int64_t ReadInt64(const std::optional<std::string>& text) {
  return text ? ReadInt64(*text) : 0;
}
int ReadInt(const std::optional<std::string>& text) {
  return text ? base::ParseInt(*text).value_or(0) : 0;
}
// A seat index, or -1 for none.
int ReadSeat(const std::optional<std::string>& text) {
  return text ? base::ParseInt(*text).value_or(-1) : -1;
}
// Brings a seat to one spelling: what is no number is stored as "-1", the same text as
// kNoTurnText, and getAnimatingPlayerKey reads it back as no turn.
std::string SeatText(const std::optional<std::string>& text) {
  return std::to_string(ReadSeat(text));
}

// Stops at the limit where plain signed addition would be undefined. Two numbers of opposite sign
// cannot overflow, so the sign of b alone tells which limit was passed: the maximum plus 1 stays
// the maximum, the minimum plus -1 stays the minimum.
std::int64_t Add(std::int64_t a, std::int64_t b) {
  std::int64_t sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max()
               : std::numeric_limits<std::int64_t>::min();
}
// Here a negative b pushes the result up: 0 minus the smallest value is one more than the largest,
// and gives the largest.
std::int64_t Subtract(std::int64_t a, std::int64_t b) {
  std::int64_t difference;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<std::int64_t>::max()
               : std::numeric_limits<std::int64_t>::min();
}

MainApp* TheHub() { return MainApp::m_mainApp ? MainApp::m_mainApp.get() : nullptr; }

std::shared_ptr<records::CurrentUser> Me() {
  MainApp* hub = TheHub();
  return hub ? hub->CurrentUser() : nullptr;
}

std::optional<Jid> MyJid() {
  const auto me = Me();
  return me ? me->FriendJid() : std::nullopt;
}

// Empty when there is no current user or the user has no JID. An event without a player also reads
// as empty text, so callers must rule out the empty string before they take two texts as equal.
std::string MyBareJidText() {
  const auto jid = MyJid();
  return jid ? jid->BareJid().Str() : std::string();
}

// Bare JIDs leave out the resource, so one person on two devices counts as the same. A record
// without a JID matches nobody.
bool SameBare(const records::Friend& person, const Jid& jid) {
  return person.FriendJid() && person.FriendJid()->BareEquals(jid);
}

template <class Kind>
bool AnyOf(Kind kind, std::initializer_list<Kind> kinds) {
  return std::ranges::find(kinds, kind) != kinds.end();
}

// Which request a reply answers; SEND_NONE for an event that answers none.
OutgoingNetworkEventForGame Answered(IncomingNetworkEventForGame kind) {
  // AwaitsReply lets five kinds be in flight, so answers to the others, such as BET_SUCCESS,
  // cannot match m_outgoingEvent and wait like any plain event.
  switch (kind) {
    case SEAT_SELECTION_SUCCESS:
    case SEAT_SELECTION_ERROR:
      return SEND_SEAT_INDEX;
    case TABLE_LEAVE_SUCCESS:
    case TABLE_LEAVE_ERROR:
      return SEND_LEAVE;
    case TABLE_STANDUP_SUCCESS:
    case TABLE_STANDUP_ERROR:
      return SEND_STANDUP;
    case BET_SUCCESS:
    case BET_ERROR:
      return SEND_BET;
    case SEECARDS_SUCCESS:
    case SEECARDS_ERROR:
      return SEND_SEE_CARDS;
    case SIDESHOW_REPLY_ERROR:
    case SIDESHOW_REPLY_SUCCESS:
      return SEND_SIDESHOW_REPLY;
    case SIDESHOW_SUCCESS:
    case SIDESHOW_ERROR:
      return SEND_SIDESHOW;
    case SHOW_SUCCESS:
    case SHOW_ERROR:
      return SEND_SHOW;
    case PLAYER_INFO_SUCCESS:
    case PLAYER_INFO_ERROR:
      return SEND_GET_PLAYER_INFO;
    case PURCHASE_GIFT_ERROR:
    case PURCHASE_GIFT_SUCCESS:
      return SEND_PURCHASE_GIFT;
    case CHANGE_DEALER_SUCCESS:
    case CHANGE_DEALER_ERROR:
      return SEND_CHANGE_DEALER;
    case TIP_DEALER_ERROR:
    case TIP_DEALER_SUCCESS:
      return SEND_TIP_DEALER;
    case GAME_CHAT_ACTION_SET_SUCCESS:
    case GAME_CHAT_ACTION_SET_ERROR:
      return SEND_GAME_CHAT_ACTION;
    case SELECT_VARIATION_SUCCESS:
    case SELECT_VARIATION_ERROR:
      return SEND_SELECT_VARIATION;
    default:
      return SEND_NONE;
  }
}

// What a request carries, field by field.
struct Fields {
  std::string text;
  int number = 0;
  std::string text1;
  std::string text2;
  bool flag = false;
};

OutgoingNetworkEvent Request(OutgoingNetworkEventForGame kind, Fields fields) {
  OutgoingNetworkEvent request;
  request.m_event = kind;
  request.m_string = std::move(fields.text);
  request.m_int = fields.number;
  request.m_string1 = std::move(fields.text1);
  request.m_string2 = std::move(fields.text2);
  request.m_bool = fields.flag;
  return request;
}

template <class T>
const T* ItemAs(const IncomingNetworkEvent& event) {
  // The pointer form of any_cast gives null for an empty item or one of another type, where the
  // reference form would throw. The type must match exactly: an item that holds a const char* is
  // not found as a std::string.
  return std::any_cast<T>(&event.item);
}

}  // namespace

// The requests whose answer comes back to the model. No reply to the others reaches it, so they
// must not hold back the ones after them.
bool VonskDemoGame::AwaitsReply(OutgoingNetworkEventForGame kind) {
  // These kinds must be the ones for which SendTo returns an id, and Answered must map an event to
  // each. A kind added here without such an event would hold back both queues until the request is
  // given up.
  return AnyOf(kind, {SEND_SEAT_INDEX, SEND_STANDUP, SEND_LEAVE, SEND_GET_PLAYER_INFO,
                      SEND_GAME_CHAT_ACTION});
}

// Starts with at most the player's own seat filled; other players come in through OnSeatUpdate.
VonskDemoGame::VonskDemoGame(const records::TableData& table)
    : tableId(table.tableId_.value_or("")),
      maxPlayers(ReadInt(table.maxPlayers_)),
      tableType_(kPrivateTable),
      myIndex(table.index_) {
  m_currentPlayerTurnInfo.m_index = kNoTurnText;
  // A seat that the table does not have leaves the player watching.
  if (!HasSeat(myIndex)) myIndex = 0;
  if (const auto me = Me(); me && myIndex != 0) {
    auto mine = std::make_shared<VonskGamePlayer>(me);
    mine->playerLevel = std::to_string(me->Level());
    mine->totalChips = ReadInt64(table.playerMoney_);
    addMe(std::move(mine), myIndex);
  }
}

// Rebuilds a running table from the server's description. Seats are filled first, because
// setLeaderPlayer marks seated players and the turn below looks its player up by seat.
VonskDemoGame::VonskDemoGame(const records::VonskGameTableInfoStruct& snapshot)
    : tableId(snapshot.m_tableId.value_or("")),
      maxPlayers(ReadInt(snapshot.m_maxPlayers)),
      tableType_(snapshot.m_tableType.value_or("")),
      tableTimeout_(snapshot.m_tableTimeout) {
  m_currentPlayerTurnInfo.m_index = kNoTurnText;
  for (const auto& seat : snapshot.m_seats) {
    if (!seat.m_playerName.empty() && !seat.m_playerJid.empty()) {
      createAndAddPlayerInGameWithInfo(seat);
    }
  }
  if (snapshot.m_leaderPlayer) setLeaderPlayer(*snapshot.m_leaderPlayer);
  m_gameState = getTableStateFromString(snapshot.m_tableState.value_or(""));
  m_moneyInPot = ReadInt64(snapshot.m_potValue);

  const records::PlayerTurn& turn = snapshot.playerTurn;
  auto& mine = m_currentPlayerTurnInfo;
  mine.m_minChaal = turn.m_minChaal;
  mine.m_maxChaal = turn.m_maxChaal;
  mine.m_incChaal = turn.m_incChaal;
  mine.m_dealerMoney = turn.m_dealerMoney;
  mine.m_tableId = tableId;
  mine.m_index = SeatText(turn.m_index);
  // The turn's player is derived from the seat: if seat 3 is on turn, m_player becomes the JID of
  // whoever sits there. With no such player it keeps its initial value.
  if (const Player player = getPlayerAtIndex(ReadSeat(turn.m_index));
      player && player->contact->FriendJid()) {
    mine.m_player = player->contact->FriendJid()->Str();
  }
  mine.m_timeoutStartTime = turn.m_timeoutStartTime;
  mine.m_timeoutEndTime = turn.m_timeoutEndTime;
  mine.m_showSideShowState = turn.m_showSideShowState;
  mine.m_chipsState = turn.m_chipsState;
  mine.m_chipsInfo = turn.m_chipsInfo;
}

std::shared_ptr<VonskDemoGame> VonskDemoGame::Open(const records::TableData& table) {
  auto game = std::make_shared<VonskDemoGame>(table);
  MakeInstance(game);
  return game;
}

std::shared_ptr<VonskDemoGame> VonskDemoGame::Open(
    const records::VonskGameTableInfoStruct& snapshot) {
  auto game = std::make_shared<VonskDemoGame>(snapshot);
  MakeInstance(game);
  return game;
}

// A second model for the table that is current keeps the life number, any other gets a new one:
// with the counter at 4, another table gets 5, and a fresh snapshot of it stays at 5. Once the
// current model is destroyed there is no instance to compare with, so even the same table counts
// as new.
void VonskDemoGame::MakeInstance(std::shared_ptr<VonskDemoGame> game) {
  static auto& lives = base::RunState<std::uint64_t>(0);
  const bool told_again = m_Instance && m_Instance->tableId == game->tableId;
  game->life_ = told_again ? m_Instance->life_ : ++lives;
  m_Instance = std::move(game);
}

// Pushes out what can still go, without waiting for answers: each request in flight is noted in
// unanswered_ and ended so that the next can follow. With player info in flight and a leave
// waiting, the first id is noted, the leave is sent, and its id is noted after the loop. Returned
// are the leave and stand-up requests that found no connection, in their order.
std::vector<OutgoingNetworkEvent> VonskDemoGame::destroy() {
  // Resetting m_Instance may drop the last owner, so this reference keeps the object alive until
  // the method returns.
  const auto self = weak_from_this().lock();
  std::vector<OutgoingNetworkEvent> owed;
  {
    // applyOutgoingNetworkEvent takes the same lock again inside the loop, so it has to be a lock
    // that one thread can take more than once.
    std::lock_guard lock(outgoing_lock_);
    const auto note_in_flight = [this] {
      if (m_outgoingEvent != SEND_NONE && !outgoingId_.empty()) unanswered_.push_back(outgoingId_);
    };
    while (!m_outgoingNetworkEventArray.empty()) {
      note_in_flight();
      EndRequest();
      // After EndRequest nothing is in flight and the queue is not empty, so false here means that
      // there is no connection.
      if (!applyOutgoingNetworkEvent()) break;
    }
    note_in_flight();
    // Only with no connection. The server keeps the player at the table until it hears that
    // they have left it or stood up, so those wait for the next login; the rest served only the
    // screen that is going.
    std::size_t dropped = 0;
    for (OutgoingNetworkEvent& request : m_outgoingNetworkEventArray) {
      if (AnyOf(request.m_event, {SEND_LEAVE, SEND_STANDUP})) {
        owed.push_back(std::move(request));
      } else {
        ++dropped;
      }
    }
    m_outgoingNetworkEventArray.clear();
    if (dropped > 0) {
      base::LogInfo(
          "The table closes with no connection: {} waiting requests for its screen are "
          "dropped",
          dropped);
    }
    if (!owed.empty()) {
      base::LogInfo(
          "The table closes with no connection: {} leave and stand-up requests wait for "
          "the next login",
          owed.size());
    }
  }
  // Stops WorkOffIncoming when a handler it is running has led to this call.
  destroyed_ = true;
  // Another model may already have taken the place, and closing the old one must leave it there.
  if (m_Instance.get() == this) m_Instance.reset();
  return owed;
}

// Puts the event ahead of those held back. The answer to a request in flight must come in this way
// to be seen while others wait, since responseReceived looks at the front alone: with a turn
// waiting and a leave in flight, the leave's answer is handled first and the turn follows.
void VonskDemoGame::insertOnIncomingNetworkEvent(IncomingNetworkEvent event) {
  m_incomingNetworkEventArray.push_front(std::move(event));
  applyIncomingNetworkEvent();
}

void VonskDemoGame::addOnIncomingNetworkEvent(IncomingNetworkEvent event) {
  m_incomingNetworkEventArray.push_back(std::move(event));
  applyIncomingNetworkEvent();
}

void VonskDemoGame::OnConnectionClosed() {
  if (m_outgoingEvent != SEND_NONE) {
    base::LogInfo("The table gives up waiting for its request {}",
                  static_cast<int>(m_outgoingEvent));
  }
  EndRequest();
  // What waits to go out goes once there is a connection again.
  WorkOffIncoming();
}

// Unlike OnConnectionClosed it goes on to the outgoing queue, because the connection may still be
// open and the next request can go.
void VonskDemoGame::OnRequestUnanswered() {
  if (m_outgoingEvent == SEND_NONE) return;
  base::LogInfo("No answer will come to the table's request {}; it stops waiting for it",
                static_cast<int>(m_outgoingEvent));
  EndRequest();
  applyIncomingNetworkEvent();
}

void VonskDemoGame::OnConnectionOpened() {
  {
    std::lock_guard lock(outgoing_lock_);
    // The time they waited for a connection says nothing about this one: the wait that counts
    // towards a stuck connection starts at the login.
    const std::int64_t now = base::Monotonic().count();
    for (OutgoingNetworkEvent& request : m_outgoingNetworkEventArray) request.created_at = now;
  }
  applyIncomingNetworkEvent();
}

// The hub's session is open. Until a login has been made, a request would go nowhere, and the
// model would wait for its answer for ever.
bool VonskDemoGame::Connected() {
  MainApp* hub = TheHub();
  return hub && hub->IsLoggedIn();
}

bool VonskDemoGame::applyIncomingNetworkEvent() {
  // A handler may make the views call destroy, which can release the last owner; self keeps
  // destroyed_ readable after that.
  const auto self = weak_from_this().lock();
  WorkOffIncoming();
  if (!destroyed_) applyOutgoingNetworkEvent();
  return false;
}

void VonskDemoGame::WorkOffIncoming() {
  const auto self = weak_from_this().lock();
  // The state is tested anew for each event, because a handler can end a request, send another or
  // close the table. With a request in flight, the loop stops at the first event that does not
  // answer it.
  while (!destroyed_ && !m_incomingNetworkEventArray.empty() &&
         (m_outgoingEvent == SEND_NONE || responseReceived())) {
    // Taken out of the queue before it is handled, so that a handler which adds events and comes
    // back in here does not meet the same one twice.
    const IncomingNetworkEvent event = std::move(m_incomingNetworkEventArray.front());
    m_incomingNetworkEventArray.pop_front();
    HandleEvent(event);
  }
}

bool VonskDemoGame::responseReceived() const {
  // SEND_NONE has to be ruled out, as events that answer nothing also map to it and would pass as
  // a reply.
  return !m_incomingNetworkEventArray.empty() && m_outgoingEvent != SEND_NONE &&
         Answered(m_incomingNetworkEventArray.front().m_event) == m_outgoingEvent;
}

// Sends from the front until a request that awaits a reply is in flight. With a bet, a leave and a
// tip waiting, the bet and the leave go out and the tip stays until the leave is over. True means
// that at least one was sent.
bool VonskDemoGame::applyOutgoingNetworkEvent() {
  std::lock_guard lock(outgoing_lock_);
  if (m_outgoingNetworkEventArray.empty() || !Connected()) return false;
  if (m_outgoingEvent != SEND_NONE) {
    // Measures the request at the front of the queue, not the one in flight: its age shows how
    // long the missing answer has held up the others. With nothing waiting the method has returned
    // above, and no connection is dropped.
    const std::int64_t waited =
        base::Monotonic().count() - m_outgoingNetworkEventArray.front().created_at;
    if (waited >= kLongestWaitMs) {
      base::LogWarning("A table request has waited {} ms; the connection is dropped", waited);
      // Once: the request in flight is given up with the connection.
      EndRequest();
      if (MainApp* hub = TheHub()) hub->doDisconnect();
    }
    return false;
  }
  bool sent = false;
  while (!m_outgoingNetworkEventArray.empty() && m_outgoingEvent == SEND_NONE) {
    const OutgoingNetworkEvent request = std::move(m_outgoingNetworkEventArray.front());
    m_outgoingNetworkEventArray.pop_front();
    const bool awaited = AwaitsReply(request.m_event);
    // Marked before the send, so that anything reported back during Send finds the request in
    // flight.
    if (awaited) m_outgoingEvent = request.m_event;
    std::string id = Send(request);
    // If the request has already been given up during Send, its id must not be left behind as that
    // of a request in flight.
    if (awaited && m_outgoingEvent == request.m_event) outgoingId_ = std::move(id);
    sent = true;
  }
  return sent;
}

std::string VonskDemoGame::Send(const OutgoingNetworkEvent& request) {
  return SendTo(tableId, request);
}

// Takes the table id as an argument and reads nothing of the model, so a request kept from a
// closed table can be sent too. Returns the id of the sent request for the kinds in AwaitsReply,
// and empty text for the others or without a hub.
std::string VonskDemoGame::SendTo(const std::string& table_id,
                                  const OutgoingNetworkEvent& request) {
  MainApp* hub = TheHub();
  if (!hub) return {};
  switch (request.m_event) {
    case SEND_SEAT_INDEX:
      return hub->selectMySeatIndex(table_id, std::to_string(request.m_int));
    case SEND_BET:
      hub->PlayerBetset(table_id, std::to_string(request.m_int));
      break;
    case SEND_SEE_CARDS:
      hub->seeMyVonskGameCards(table_id);
      break;
    case SEND_SIDESHOW_REPLY:
      hub->sideShowReply({table_id, request.m_string, request.m_string1, request.m_bool});
      break;
    case SEND_SIDESHOW:
      hub->sideShow(request.m_string, std::to_string(request.m_int));
      break;
    case SEND_SHOW:
      hub->gameShow(request.m_string, std::to_string(request.m_int));
      break;
    case SEND_STANDUP:
      return hub->playerStandupFromTable(table_id, request.m_bool, request.m_int);
    case SEND_LEAVE:
      return hub->leaveTable(table_id);
    case SEND_GET_PLAYER_INFO:
      return hub->PlayerInfo(Jid(table_id), request.m_string);
    case SEND_TIP_DEALER:
      hub->tipDealer(table_id, std::to_string(request.m_int));
      break;
    case SEND_GAME_CHAT_ACTION:
      return hub->setGameChatAction(request.m_string, request.m_string1, request.m_string2);
    default:
      // A show reply, a gift, a dealer or a variation: the table has no road for these.
      break;
  }
  return {};
}

// Goes out at once if connected and nothing is in flight; otherwise it waits its turn. Requests
// made offline are kept, and OnConnectionOpened sends them.
void VonskDemoGame::Queue(OutgoingNetworkEvent request) {
  {
    std::lock_guard lock(outgoing_lock_);
    m_outgoingNetworkEventArray.push_back(std::move(request));
  }
  applyOutgoingNetworkEvent();
}

void VonskDemoGame::selectDesiredSeatAtIndex(int seat) {
  Queue(Request(SEND_SEAT_INDEX, {.number = seat}));
}

void VonskDemoGame::setBet(const std::string& table_id, int amount) {
  Queue(Request(SEND_BET, {.text = table_id, .number = amount}));
}

void VonskDemoGame::seeCards() { Queue(Request(SEND_SEE_CARDS, {})); }

void VonskDemoGame::sideShowReply(const std::string& from_player_id,
                                  const std::string& to_player_id, bool accepted) {
  Queue(Request(SEND_SIDESHOW_REPLY,
                {.text = from_player_id, .text1 = to_player_id, .flag = accepted}));
}

void VonskDemoGame::sideShow(const std::string& table_id, int amount) {
  Queue(Request(SEND_SIDESHOW, {.text = table_id, .number = amount}));
}

void VonskDemoGame::show(const std::string& table_id, int amount) {
  Queue(Request(SEND_SHOW, {.text = table_id, .number = amount}));
}

void VonskDemoGame::standUpFromTable(bool now, int set) {
  Queue(Request(SEND_STANDUP, {.number = set, .flag = now}));
}

void VonskDemoGame::leaveTable() { Queue(Request(SEND_LEAVE, {})); }

void VonskDemoGame::signalGetPlayerInfo(const std::string& player_id) {
  Queue(Request(SEND_GET_PLAYER_INFO, {.text = player_id}));
}

// The gift's index and cost do not travel with the request.
void VonskDemoGame::purchaseGiftAtIndex(int, std::int64_t, const std::string& player_id,
                                        bool to_all) {
  Queue(Request(SEND_PURCHASE_GIFT, {.text = player_id, .flag = to_all}));
}

void VonskDemoGame::setGameChatAction(const std::string& table_jid, const std::string& player,
                                      const std::string& action) {
  Queue(Request(SEND_GAME_CHAT_ACTION, {.text = table_jid, .text1 = player, .text2 = action}));
}

void VonskDemoGame::selectVariation(const std::string& variation_name) {
  Queue(Request(SEND_SELECT_VARIATION, {.text = tableId, .text1 = variation_name}));
}

// --- Handling one event ---

void VonskDemoGame::HandleEvent(const IncomingNetworkEvent& event) {
  // An item of another type reads as empty text, which the handlers take as no player or no seat.
  const auto text = [&] {
    const auto* value = ItemAs<std::string>(event);
    return value ? *value : std::string();
  };
  switch (event.m_event) {
    case SEAT_SELECTION_SUCCESS:
      // Each reply ends its request before the rest of its work, so that a request made by the
      // views in response is not held back by the one just answered.
      EndRequest();
      OnSeatSelected(text());
      break;
    case SEAT_SELECTION_ERROR:
      EndRequest();
      FireOnSyncVonskGameTable("An error has occured while selecting seat");
      break;
    case PLAYER_AVATAR_UPDATED:
      if (const auto* avatar = ItemAs<records::PlayerAvatarData>(event)) OnAvatar(*avatar);
      break;
    case TABLE_SEAT_UPDATE_RECEIVED:
      if (const auto* seat = ItemAs<records::SeatInfoStruct>(event)) OnSeatUpdate(*seat);
      break;
    case PLAYER_TURN_RECEIVED:
      if (const auto* turn = ItemAs<records::VonskGamePlayerTurnStruct>(event)) OnTurn(*turn);
      break;
    case PLAYER_TURN_UPDATE_RECEIVED:
      if (const auto* turn = ItemAs<records::VonskGamePlayerTurnStruct>(event)) {
        OnTurnUpdate(*turn);
      }
      break;
    case TABLE_LEAVE_RECEIVED:
      OnLeaveReceived(text());
      break;
    case TABLE_LEAVE_SUCCESS:
      EndRequest();
      iLeaveTheTable();
      m_currentPlayerTurnInfo.m_index = kNoTurnText;
      break;
    case TABLE_STANDUP_SUCCESS: {
      EndRequest();
      const bool* now = ItemAs<bool>(event);
      OnStoodUp(now && *now);
      break;
    }
    case BOOT_INFO_RECEIVED:
      if (const auto* boot = ItemAs<records::BootInfo>(event)) OnBoot(*boot);
      break;
    case LEADER_RECEIVED:
      OnLeader(text());
      break;
    case WINNER_RECEIVED:
      if (const auto* result = ItemAs<records::VonskGameResultStruct>(event)) OnWinners(*result);
      break;
    case PLAYER_INFO_SUCCESS:
      EndRequest();
      insertVonskGameAnimationEvent(ANIMATE_PLAYER_INFO_SUCCESS, event.item);
      break;
    case PLAYER_INFO_ERROR:
      EndRequest();
      addVonskGameAnimationEvent(ANIMATE_PLAYER_INFO_ERROR, event.item);
      break;
    case PURCHASE_GIFT_ERROR:
      EndRequest();
      FireOnSyncVonskGameTable("An error has occured while show.");
      break;
    case GIFT_RECEIVED:
      if (const auto* gift = ItemAs<records::RecvGiftInfo>(event)) OnGift(*gift);
      break;
    case GAME_CHAT_ACTION_SET_SUCCESS:
      EndRequest();
      addVonskGameAnimationEvent(ANIMATE_GAME_CHAT_ACTION_SET_SUCCESS, event.item);
      break;
    case DEALER_MESSAGE_RECEIVED:
      addVonskGameAnimationEvent(ANIMATE_DEALER_MESSAGE_RECEIVED, event.item);
      break;
    case TABLE_PLAYER_MONEY_UPDATE_RECEIVED:
      if (const auto* update = ItemAs<std::vector<std::string>>(event)) OnTableMoney(*update);
      break;
    default:
      // Any other reply still answers its request.
      if (Answered(event.m_event) != SEND_NONE) EndRequest();
      break;
  }
}

void VonskDemoGame::FireOnSyncVonskGameTable(const std::string& message) {
  if (MainApp* hub = TheHub()) hub->getAppDelegate().FireOnSyncVonskGameTable(message);
}

void VonskDemoGame::OnSeatSelected(const std::string& index) {
  // Ignored if the text is no number, the seat does not exist, there is no current user or
  // somebody sits there. A seat that is merely reserved passes, as its entry is null.
  const auto seat = base::ParseInt(index);
  if (!seat || !HasSeat(*seat) || !Me() || getPlayerAtIndex(*seat)) return;
  activePlayers[*seat] = nullptr;  // Mine, until the seat update fills it.
  myIndex = *seat;
}

// A join fills the seat and a watch empties it; any other word changes no seat, but the views are
// still told.
void VonskDemoGame::OnSeatUpdate(const records::SeatInfoStruct& seat) {
  if (seat.m_event == "join") {
    if (!seat.m_playerJid.empty() && HasSeat(seat.m_index)) {
      createAndAddPlayerInGameWithInfo(seat);
      ShowNotice(fmt::format("{} has joined the table", base::Isolated(seat.m_playerName)),
                 nullptr);
    }
  } else if (seat.m_event == "watch") {
    const Player sitting = getPlayerAtIndex(seat.m_index);
    if (sitting && isItMe(*sitting->contact)) myIndex = 0;
    playerStandUpAtIndex(seat.m_index);
  }
  ClearTurnAt(seat.m_index);
  addVonskGameAnimationEvent(ANIMATE_TABLE_UPDATE_RECEIVED, seat);
}

// The seat's occupant may have changed, so the turn lapses: with the turn at 3, an update of seat
// 3 sets "-1" and one of seat 2 changes nothing.
void VonskDemoGame::ClearTurnAt(int seat) {
  if (getAnimatingPlayerKey() == seat) m_currentPlayerTurnInfo.m_index = kNoTurnText;
}

// Replaces the turn and derives the game state from whose it is. The player's text must equal my
// bare JID exactly; with a resource attached it would count as another player's turn.
void VonskDemoGame::OnTurn(const records::VonskGamePlayerTurnStruct& turn) {
  auto& mine = m_currentPlayerTurnInfo;
  mine.m_tableId = turn.m_tableId;
  mine.m_player = turn.m_player;
  mine.m_index = SeatText(turn.m_index);
  mine.m_minChaal = turn.m_minChaal;
  mine.m_maxChaal = turn.m_maxChaal;
  mine.m_incChaal = turn.m_incChaal;
  mine.m_dealerMoney = turn.m_dealerMoney;
  mine.m_timeoutStartTime = turn.m_timeoutStartTime;
  mine.m_timeoutEndTime = turn.m_timeoutEndTime;
  mine.m_showSideShowState = turn.m_showSideShowState;
  mine.m_chipsState = turn.m_chipsState;
  mine.m_chipsInfo = turn.m_chipsInfo;
  mine.m_previousPlayer = turn.m_previousPlayer;

  const std::string player = turn.m_player.value_or("");
  const Player found = FindAnywhere(player);
  if (!player.empty() && player == MyBareJidText()) {
    m_gameState = GAMESTATE_TURN;
    if (found) ShowNotice("Its your turn", found->contact->AvatarImage());
  } else {
    m_gameState = GAMESTATE_OTHER_PLAYER_TURN;
    if (found) {
      ShowNotice(fmt::format("Its {}'s turn", base::Isolated(found->contact->FriendName())),
                 found->contact->AvatarImage());
    }
  }
  addVonskGameAnimationEvent(ANIMATE_PLAYER_TURN_RECEIVED, turn);
}

// Accepted just for my own turn and the seat that has it. The side-show state and the previous
// player change, while limits and timeouts stay as OnTurn set them.
void VonskDemoGame::OnTurnUpdate(const records::VonskGamePlayerTurnStruct& turn) {
  const std::string player = turn.m_player.value_or("");
  if (ReadSeat(turn.m_index) != getAnimatingPlayerKey() || player.empty() ||
      player != MyBareJidText()) {
    return;
  }
  m_currentPlayerTurnInfo.m_showSideShowState = turn.m_showSideShowState;
  m_currentPlayerTurnInfo.m_previousPlayer = turn.m_previousPlayer;
  addVonskGameAnimationEvent(ANIMATE_PLAYER_TURN_UPDATE_RECEIVED, turn);
}

void VonskDemoGame::OnLeaveReceived(const std::string& jid_text) {
  if (const Player leaving = FindAnywhere(jid_text)) std::erase(watchingPlayers, leaving);
  addVonskGameAnimationEvent(ANIMATE_TABLE_LEAVE_RECEIVED, jid_text);
}

void VonskDemoGame::OnStoodUp(bool now) {
  // For a watcher myIndex is 0 and no turn reads as -1, so the two do not match by accident.
  if (now && getAnimatingPlayerKey() == myIndex) m_currentPlayerTurnInfo.m_index = kNoTurnText;
  addVonskGameAnimationEvent(ANIMATE_TABLE_STANDUP, now);
}

// Players named in the boot info are set playing first, because the loop charges the seated
// players who are playing. With a boot of 100 and three of them, each loses 100 and the pot gains
// 300. The initial bet is raised last, when chips and pot include the boot.
void VonskDemoGame::OnBoot(const records::BootInfo& boot) {
  makeActivePlayersPlayingAndResetTheirState(&boot);
  addVonskGameAnimationEvent(ANIMATE_STARTING_NEW_ROUND, boot);
  addVonskGameAnimationEvent(ANIMATE_DEALER);
  addVonskGameAnimationEvent(ANIMATE_BOOT_INFO_RECEIVED, boot);
  const std::int64_t paid = ReadInt64(boot.bootValue_);
  for (const auto& [seat, player] : activePlayers) {
    if (!player || !player->isPlaying()) continue;
    player->totalChips = Subtract(player->totalChips, paid);
    addChipsToPot(paid);
  }
  addVonskGameAnimationEvent(ANIMATE_INITIAL_BET, boot);
}

// Seated players other than the leader lose the crown. A JID that is empty or matches nobody takes
// it from all of them, and no notice is shown.
void VonskDemoGame::OnLeader(const std::string& jid_text) {
  const Player leader = FindAnywhere(jid_text);
  for (const auto& [seat, player] : activePlayers) {
    if (player) player->IsLeader = player == leader;
  }
  addVonskGameAnimationEvent(ANIMATE_LEADER_RECEIVED, jid_text);
  if (jid_text.empty() || !leader) return;
  const auto me = MyJid();
  const std::string notice =
      me && me->BareEquals(Jid(jid_text))
          ? std::string("You got a crown")
          : fmt::format("{} got a crown", base::Isolated(leader->contact->FriendName()));
  ShowNotice(notice, leader->contact->AvatarImage());
}

// Pays the winners out of the pot: with 500 in it and wins of 300 and 200, both totals rise and
// the pot ends at 0. All are paid before the first ANIMATE_WINNER_RECEIVED, so each of these steps
// finds the final totals.
void VonskDemoGame::OnWinners(const records::VonskGameResultStruct& result) {
  m_gameState = GAMESTATE_GAME_RESULT;
  addVonskGameAnimationEvent(ANIMATE_WINNER_COMES, result);
  for (const auto& line : result.m_players) {
    if (const Player winner = FindAnywhere(line.m_playerId)) {
      const std::int64_t won = ReadInt64(line.m_winAmount);
      winner->totalChips = Add(winner->totalChips, won);
      subtractChipsFromPot(won);
    }
  }
  for (const auto& line : result.m_players) {
    addVonskGameAnimationEvent(ANIMATE_WINNER_RECEIVED, line);
  }
  auto& turn = m_currentPlayerTurnInfo;
  turn.m_player = "";
  turn.m_index = kNoTurnText;
  turn.m_minChaal = turn.m_maxChaal = turn.m_incChaal = turn.m_dealerMoney = 0;
  turn.m_timeoutStartTime = turn.m_timeoutEndTime = 0;
  turn.m_showSideShowState = records::ShowSideShowState::NO_BUTTON;
  turn.m_chipsState = records::ChipsState::NO_CHIPS;
  turn.m_chipsInfo = "";
  turn.m_previousPlayer = "";
  resultTimeoutTime = result.m_timeout;
  addVonskGameAnimationEvent(ANIMATE_CLEAR_FOR_NEXT_ROUND, result);
  m_gameState = GAMESTATE_GAME_RESET;
  EndRequest();
  // Last, because it marks everybody as not playing, and the steps above are raised while the
  // round's players still count as playing.
  resetPlayersState();
}

void VonskDemoGame::OnAvatar(const records::PlayerAvatarData& avatar) {
  const Player owner = getPlayerForFbId(avatar.id.value_or(""));
  if (!owner) return;
  owner->contact->SetAvatarImage(avatar.image);
  addVonskGameAnimationEvent(ANIMATE_PLAYER_AVATAR_UPDATED, avatar);
}

void VonskDemoGame::OnGift(const records::RecvGiftInfo& gift) {
  const Player receiver = getPlayerForJabberIdFromActive(gift.getToId().value_or(""));
  if (!receiver) return;
  receiver->giftIndex = gift.getGiftIndex();
  addVonskGameAnimationEvent(ANIMATE_GIFT_RECEIVED, gift);
}

void VonskDemoGame::OnTableMoney(const std::vector<std::string>& update) {
  constexpr std::size_t kPlayer = 1;
  constexpr std::size_t kMoney = 2;
  // Short updates are dropped before positions 1 and 2 are read.
  if (update.size() <= kMoney) return;
  const Player mine = myPlayer();
  const std::string me = MyBareJidText();
  if (!mine || me.empty() || update[kPlayer] != me) return;
  // The update is a change, not a new total: 500 chips and "200" make 700, and text that is no
  // number adds 0.
  mine->totalChips = Add(mine->totalChips, ReadInt64(update[kMoney]));
  addVonskGameAnimationEvent(ANIMATE_TABLE_PLAYER_MONEY_UPDATE_RECEIVED, update[kMoney]);
}

VonskGameState VonskDemoGame::getTableStateFromString(const std::string& word) const {
  if (word == "dealing_cards") return GAMESTATE_DEALING_CARDS;
  if (word == "waiting_bet" || word == "notify_turn" || word == "waiting_for_sideshow") {
    return myPlayer() && getAnimatingPlayerKey() == myIndex ? GAMESTATE_TURN
                                                            : GAMESTATE_OTHER_PLAYER_TURN;
  }
  if (word == "declare_winners" || word == "force_declare_winners" ||
      word == "declare_winners_only_one_player_left") {
    return GAMESTATE_GAME_RESULT;
  }
  if (word == "destroy") return GAMESTATE_GAME_DESTROY;
  // "wait_for_players" among them.
  return GAMESTATE_TABLECREATED;
}

void VonskDemoGame::ShowNotice(const std::string& text, const records::ImageBytes& icon) {
  showActionBarNotification(text, icon);
}

// --- Seats and players ---

void VonskDemoGame::createAndAddPlayerInGameWithInfo(const records::SeatInfoStruct& seat) {
  if (seat.m_playerJid.empty() || !HasSeat(seat.m_index)) return;
  const Jid jid(seat.m_playerJid);
  Player watcher;
  // A watcher who sits down leaves the watching list, or the same person would be found both
  // seated and watching.
  if (!getPlayerForJabberIdFromActive(seat.m_playerJid)) {
    const auto found = std::ranges::find_if(
        watchingPlayers, [&](const Player& p) { return p && checkPlayerWithJid(*p, jid); });
    if (found != watchingPlayers.end()) {
      watcher = *found;
      watchingPlayers.erase(found);
    }
  }
  // Gift text that is no number becomes kNoGift, and money that is none becomes 0. An empty level
  // is stored as it is; getPlayerLevel turns it into "1".
  const auto fill = [&](VonskGamePlayer& player) {
    player.playerState =
        seat.m_state == "playing" ? PlayerState::PLAYING : PlayerState::NOT_PLAYING;
    player.totalChips = ReadInt64(seat.m_money);
    player.giftIndex = base::ParseInt(seat.m_giftIndex).value_or(VonskGamePlayer::kNoGift);
    player.playerLevel = seat.m_level;
  };

  const auto me = Me();
  if (me && SameBare(*me, jid)) {
    Player mine = watcher ? watcher : std::make_shared<VonskGamePlayer>(me);
    fill(*mine);
    mine->hasSeenCards = seat.m_cardsSeen;
    addMe(std::move(mine), seat.m_index);
    return;
  }

  MainApp* hub = TheHub();
  // The friend store's record is shared when there is one, so a picture set here shows there too.
  // A stranger gets a record made from the seat's own data.
  std::shared_ptr<records::Friend> person =
      hub ? hub->FriendStore.GetFriendByJabberId(jid) : nullptr;
  if (!person) {
    person = std::make_shared<records::Friend>(records::Gender::Unknown, seat.m_playerName,
                                               jid.Node(), seat.m_playerJid);
  }
  if (records::ImageBytes cached = MainApp::GetPlayerVCard(person->FriendId())) {
    person->SetAvatarImage(std::move(cached));
  } else {
    session::VCardManager::GetVCard(jid.BareJid().Str(), seat.m_playerVcardHash, jid.Domain(),
                                    /*insert=*/false);
  }
  auto player = std::make_shared<VonskGamePlayer>(std::move(person));
  fill(*player);
  addPlayer(std::move(player), seat.m_index);
}

// Seat and myIndex change together, so that myPlayer finds the entry. The caller must have checked
// the seat with HasSeat.
void VonskDemoGame::addMe(Player player, int seat) {
  activePlayers[seat] = std::move(player);
  myIndex = seat;
}

void VonskDemoGame::addPlayer(Player player, int seat) { activePlayers[seat] = std::move(player); }

VonskDemoGame::Player VonskDemoGame::myPlayer() const { return getPlayerAtIndex(myIndex); }

VonskDemoGame::Player VonskDemoGame::getPlayerAtIndex(int seat) const {
  const Player* player = activePlayers.Find(seat);
  return player ? *player : nullptr;
}

// A seat reserved by OnSeatSelected has an entry but no player yet, so counting the entries would
// give too many.
int VonskDemoGame::getPlayerCount() const {
  return static_cast<int>(std::ranges::count_if(
      activePlayers, [](const auto& entry) { return entry.second != nullptr; }));
}

bool VonskDemoGame::playerStandUpAtIndex(int seat) {
  // A person already among the watchers is replaced there, so that one JID is not listed twice. A
  // vacant or reserved seat gives false and is left as it is.
  const Player player = getPlayerAtIndex(seat);
  if (!player) return false;
  const auto same = std::ranges::find_if(watchingPlayers, [&](const Player& watcher) {
    return watcher && player->contact->FriendJid() &&
           checkPlayerWithJid(*watcher, *player->contact->FriendJid());
  });
  if (same != watchingPlayers.end()) {
    *same = player;
  } else {
    player->IsLeader = false;
    watchingPlayers.push_back(player);
  }
  activePlayers.Remove(seat);
  return true;
}

void VonskDemoGame::iLeaveTheTable() {
  const int former = myIndex;
  myIndex = 0;
  playerLeaveTableAtIndex(former);
}

void VonskDemoGame::playerLeaveTableAtIndex(int seat) {
  if (const Player player = getPlayerAtIndex(seat)) playerLeaveTableWithPlayer(player);
}

bool VonskDemoGame::playerLeaveTableWithPlayer(const Player& player) {
  if (!player) return false;
  std::erase(watchingPlayers, player);
  return true;
}

// Players named in the list start the round with unseen cards and no dealer mark. Watchers are
// searched too; those who are not named keep their state.
void VonskDemoGame::makeActivePlayersPlayingAndResetTheirState(const records::BootInfo* boot) {
  if (!boot) return;
  for (const std::string& id : boot->playerIdsList_) {
    if (id.empty()) continue;
    if (const Player player = FindAnywhere(id)) {
      player->setPlaying();
      player->hasSeenCards = false;
      player->setDealer(false);
    }
  }
}

void VonskDemoGame::resetPlayersState() {
  const auto reset = [](const Player& player) {
    if (!player) return;
    player->setNotPlaying();
    player->hasSeenCards = false;
    player->setDealer(false);
  };
  for (const auto& [seat, player] : activePlayers) reset(player);
  for (const Player& player : watchingPlayers) reset(player);
}

// 0 stands for no dealer, as it does for no seat of mine.
int VonskDemoGame::getDealerPlayerIndex() const {
  for (const auto& [seat, player] : activePlayers) {
    if (player && player->dealer()) return seat;
  }
  return 0;
}

// An empty JID takes the crown from every seated player. Watchers are not touched, so the seats
// must be filled before the call.
void VonskDemoGame::setLeaderPlayer(const std::string& jid_text) {
  const Jid leader(jid_text);
  for (const auto& [seat, player] : activePlayers) {
    if (player) player->IsLeader = !jid_text.empty() && checkPlayerWithJid(*player, leader);
  }
}

// The id may come bare, with the prefix or as a whole JID, so each spelling is tried: "123" finds
// the node "fb_123", and "fb_123" finds the node "123". Seated players are searched before
// watchers, and an empty id finds nobody.
VonskDemoGame::Player VonskDemoGame::getPlayerForFbId(const std::string& id) const {
  if (id.empty()) return nullptr;
  static constexpr std::string_view kSocialPrefix = "fb_";
  const auto matches = [&](const Player& player) {
    if (!player || !player->contact->FriendJid()) return false;
    const Jid& jid = *player->contact->FriendJid();
    const std::string& node = jid.Node();
    return player->contact->FriendId() == id || jid.Str() == id || jid.BareJid().Str() == id ||
           node == id || node == std::string(kSocialPrefix) + id ||
           std::string(kSocialPrefix) + node == id;
  };
  for (const auto& [seat, player] : activePlayers) {
    if (matches(player)) return player;
  }
  const auto watcher = std::ranges::find_if(watchingPlayers, matches);
  return watcher != watchingPlayers.end() ? *watcher : nullptr;
}

VonskDemoGame::Player VonskDemoGame::getPlayerForJabberIdFromActive(
    const std::string& jid_text) const {
  if (jid_text.empty()) return nullptr;
  const Jid jid(jid_text);
  for (const auto& [seat, player] : activePlayers) {
    if (player && checkPlayerWithJid(*player, jid)) return player;
  }
  return nullptr;
}

VonskDemoGame::Player VonskDemoGame::getPlayerForJabberIdFromAll(
    const std::optional<Jid>& jid) const {
  if (!jid || jid->Str().empty()) return nullptr;
  for (const auto& [seat, player] : activePlayers) {
    if (player && checkPlayerWithJid(*player, *jid)) return player;
  }
  const auto watcher = std::ranges::find_if(
      watchingPlayers, [&](const Player& p) { return p && checkPlayerWithJid(*p, *jid); });
  return watcher != watchingPlayers.end() ? *watcher : nullptr;
}

VonskDemoGame::Player VonskDemoGame::FindAnywhere(const std::string& jid_text) const {
  return getPlayerForJabberIdFromAll(Jid(jid_text));
}

bool VonskDemoGame::HasSeat(int seat) const {
  // Both ends count: with maxPlayers 5, seat 5 exists and 6 does not. If the server gave no
  // number, maxPlayers is 0 and seats from 1 up are refused.
  if (seat >= kFirstSeat && seat <= maxPlayers) return true;
  base::LogWarning("Table {} has seats {} to {}, so nobody is seated at {}", tableId, kFirstSeat,
                   maxPlayers, seat);
  return false;
}

bool VonskDemoGame::checkPlayerWithJid(const VonskGamePlayer& player, const Jid& jid) {
  return player.contact && SameBare(*player.contact, jid);
}

bool VonskDemoGame::isItMe(const records::Friend& person) const {
  const auto me = MyJid();
  return me && SameBare(person, *me);
}

// Compares the text as it stands, so a JID with a resource is not taken as mine, unlike in the
// overload above.
bool VonskDemoGame::isItMe(const std::string& jid_text) const {
  const std::string me = MyBareJidText();
  return !me.empty() && jid_text == me;
}

// --- Money ---

void VonskDemoGame::addChipsToPot(std::int64_t chips) { m_moneyInPot = Add(m_moneyInPot, chips); }

void VonskDemoGame::subtractChipsFromPot(std::int64_t chips) {
  m_moneyInPot = Subtract(m_moneyInPot, chips);
}

void VonskDemoGame::updateMyMoneyInGame(std::int64_t amount) {
  if (const Player mine = myPlayer()) {
    mine->totalChips = Subtract(mine->totalChips, amount);
    return;
  }
  MainApp* hub = TheHub();
  if (const auto me = Me(); hub && me)
    hub->getAppDelegate().setMoney(Subtract(me->Money(), amount));
}

// --- Animation steps ---

void VonskDemoGame::addVonskGameAnimationEvent(VonskGameAnimationEvent kind, std::any payload) {
  // The step is built here, which stamps its createdTime. Without a hub there is no delegate to
  // tell, and it is dropped.
  if (MainApp* hub = TheHub()) {
    hub->getAppDelegate().FireOnUpdateUIOnNetworkEvent({kind, std::move(payload)});
  }
}

void VonskDemoGame::insertVonskGameAnimationEvent(VonskGameAnimationEvent kind, std::any payload) {
  if (MainApp* hub = TheHub()) {
    hub->getAppDelegate().FireOnFastUpdateUIOnNetworkEvent({kind, std::move(payload)});
  }
}

void VonskDemoGame::addAnimateCardEventToPlayerAtIndex(int seat) {
  const Player player = getPlayerAtIndex(seat);
  // The views are told the player by JID, so one without it is passed over, as is one who is not
  // playing.
  if (!player || !player->isPlaying() || !player->contact->FriendJid()) return;
  addVonskGameAnimationEvent(ANIMATE_CARD_TO_PLAYER, player->contact->FriendJid()->Str());
}

void VonskDemoGame::showActionBarNotification(const std::string& text,
                                              const records::ImageBytes& icon) {
  if (MainApp* hub = TheHub()) hub->getAppDelegate().showActionBarNotification(tableId, text, icon);
}

// Gives -1 when nobody has the turn, which equals neither a seat nor the 0 of a watcher.
int VonskDemoGame::getAnimatingPlayerKey() const {
  return ReadSeat(m_currentPlayerTurnInfo.m_index);
}

}  // namespace hub
