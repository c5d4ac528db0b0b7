/*
 * Routes card-table replies and pushes to the model of the open table, and keeps account of
 * requests that outlive the table that made them. Pushes with a table id pass through Matching,
 * while most replies pass through Answered, which also weighs the request id. Replace and
 * hideVonskGameTable note in answersOfGoneTables_ the answers that are still to come, and
 * Answered, OnTableRequestUnanswered or a closed connection takes them out again. Requests that a
 * hidden table could not send wait in owedToLeftTables_ until OnConnectionOpened sends them. The
 * rest raises signals for the views and works out money and levels.
 */
#include "hub/app_delegate.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "base/log.h"
#include "base/numbers.h"
#include "base/service.h"
#include "hub/main_app.h"
#include "hub/ports.h"
#include "hub/table/vonsk_demo_game.h"
#include "platform/notifications.h"
#include "state/device/device_helper.h"

namespace hub {
namespace {

using enum IncomingNetworkEventForGame;
using enum OutgoingNetworkEventForGame;
using Game = std::shared_ptr<VonskDemoGame>;

constexpr char kCheckLine[] = "XX AppDelegate XX {0}";
// The one background notice of the table; a newer message replaces an older one.
constexpr int kTableNoticeId = 7100;

MainApp* TheHub() { return MainApp::m_mainApp ? MainApp::m_mainApp.get() : nullptr; }

std::shared_ptr<records::CurrentUser> Me() {
  MainApp* hub = TheHub();
  return hub ? hub->CurrentUser() : nullptr;
}

// The kind decides which type the item holds, and a std::any_cast must name exactly that type: a
// std::string for SEAT_SELECTION_SUCCESS, a std::vector<std::string> for SEAT_SELECTION_ERROR.
// Changing an item here means changing its reader too. Kinds that carry nothing leave it empty.
void ToHead(const Game& game, IncomingNetworkEventForGame kind, std::any item = {}) {
  game->insertOnIncomingNetworkEvent({kind, std::move(item)});
}

void ToTail(const Game& game, IncomingNetworkEventForGame kind, std::any item) {
  game->addOnIncomingNetworkEvent({kind, std::move(item)});
}

// Subtracts and stops at the ends of the range, since signed overflow is undefined. A difference
// overflows only when the signs of a and b differ, so the sign of b tells which end was passed: 5
// minus the lowest value gives the highest, and the lowest value minus 1 stays the lowest.
std::int64_t Minus(std::int64_t a, std::int64_t b) {
  std::int64_t difference;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<std::int64_t>::max()
               : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

// --- The open-table check ---

bool AppDelegate::matchTableId(const std::optional<std::string>& table_id) const {
  const Game game = VonskDemoGame::getInstance();
  if (!game) {
    base::LogInfo("{}  {}", kCheckLine, "TableId donot match. No game is running or game is null");
    return false;
  }
  // An empty id matches no table, so a message that names none cannot reach the open one by
  // accident. In the log below it counts as a mismatch, not as a missing id.
  if (table_id && !table_id->empty() && *table_id == game->getTableId()) return true;
  base::LogInfo("{}  {}", kCheckLine,
                table_id ? "TableId donot match. Jid do not match"
                         : "TableId do not match or tableId is null");
  return false;
}

// Null stands both for no open table and for another table's id, so callers test just the pointer.
// The reason has been logged by then.
std::shared_ptr<VonskDemoGame> AppDelegate::Matching(
    const std::optional<std::string>& table_id) const {
  return matchTableId(table_id) ? VonskDemoGame::getInstance() : nullptr;
}

std::shared_ptr<VonskDemoGame> AppDelegate::Answered(const std::optional<std::string>& table_id,
                                                     OutgoingNetworkEventForGame kind,
                                                     const std::string& request) {
  // Asked before the table id is compared, because a table opened anew may bear the id of the one
  // that has gone, and only the request id tells their answers apart. An entry serves for one
  // answer; it is erased after the log line, which still reads through the iterator.
  if (const auto owed = answersOfGoneTables_.find(request); owed != answersOfGoneTables_.end()) {
    base::LogInfo("The answer to what table {} asked before it ended reaches no other table",
                  owed->second);
    answersOfGoneTables_.erase(owed);
    return nullptr;
  }
  const Game game = Matching(table_id);
  // Applies only while the model waits for a request of this same kind. If it waits for SEND_LEAVE
  // under id "b", a leave answer with id "a" or with no id is dropped, and one with "b" passes.
  // When nothing of that kind is in flight, the matching table id is enough.
  if (game && game->RequestInFlight() == kind &&
      (request.empty() || request != game->RequestIdInFlight())) {
    base::LogInfo("An answer that table {} did not ask for leaves it waiting for its own",
                  game->getTableId());
    return nullptr;
  }
  return game;
}

void AppDelegate::AwaitForGoneTable(const std::string& table_id,
                                    const std::vector<std::string>& requests) {
  for (const std::string& request : requests) {
    // An empty id is left out: as a key it would make Answered take an answer that came without an
    // id for one owed to a table that has gone.
    if (!request.empty()) answersOfGoneTables_.insert_or_assign(request, table_id);
  }
}

void AppDelegate::OnTableRequestUnanswered(const std::string& request) {
  // Without this, an empty id could equal an empty RequestIdInFlight below and end a wait that it
  // has nothing to do with.
  if (request.empty()) return;
  if (const auto owed = answersOfGoneTables_.find(request); owed != answersOfGoneTables_.end()) {
    base::LogInfo("No answer will come to what table {} asked before it ended", owed->second);
    answersOfGoneTables_.erase(owed);
    return;
  }
  const Game game = VonskDemoGame::getInstance();
  // The model hears of it only if this is the request it is waiting for now; word about an older
  // one changes nothing.
  if (game && game->RequestIdInFlight() == request) game->OnRequestUnanswered();
}

// --- Table messages ---

void AppDelegate::OnSelectDesiredSeatSuccess(const std::string& table_id, const std::string& index,
                                             const std::string& request) {
  if (const Game game = Answered(table_id, SEND_SEAT_INDEX, request)) {
    ToHead(game, SEAT_SELECTION_SUCCESS, index);
  }
}

void AppDelegate::OnSelectDesiredSeatError(const std::string& table_id, const std::string& index,
                                           const std::string& error, const std::string& request) {
  if (const Game game = Answered(table_id, SEND_SEAT_INDEX, request)) {
    // The item is read by position: table id, seat index, error text.
    ToHead(game, SEAT_SELECTION_ERROR, std::vector<std::string>{table_id, index, error});
  }
}

void AppDelegate::onPlayerImage(const std::string& friend_id, const records::ImageBytes& image,
                                const std::string& file_name) {
  // A picture comes with a player's id but no table id, so whichever table is open gets it, and
  // with none open it is dropped.
  if (const Game game = VonskDemoGame::getInstance()) {
    ToTail(game, PLAYER_AVATAR_UPDATED,
           records::PlayerAvatarData{.id = friend_id, .image = image, .fileName = file_name});
  }
}

void AppDelegate::OnTableSeatUpdateReceived(const std::string& table_id,
                                            const records::SeatInfoStruct& seat, bool killtable) {
  // A closing update hides the table at once and never enters the queue. While another table waits
  // to be joined it is queued below as a plain seat update instead, without the flag, so the view
  // is not hidden on the way from one table to the next.
  if (VonskDemoGame::getInstance() && matchTableId(table_id) && killtable && !toJoinTableId_) {
    hideVonskGameTable(seat.m_killMessage);
    return;
  }
  if (const Game game = Matching(table_id)) ToTail(game, TABLE_SEAT_UPDATE_RECEIVED, seat);
}

void AppDelegate::OnPlayerTurnReceived(const records::VonskGamePlayerTurnStruct& turn) {
  if (const Game game = Matching(turn.m_tableId)) ToTail(game, PLAYER_TURN_RECEIVED, turn);
}

void AppDelegate::OnPlayerTurnUpdateReceived(const records::VonskGamePlayerTurnStruct& turn) {
  if (const Game game = Matching(turn.m_tableId)) ToTail(game, PLAYER_TURN_UPDATE_RECEIVED, turn);
}

void AppDelegate::OnTableLeaveReceived(const std::string& table_id, const std::string& player) {
  if (const Game game = Matching(table_id)) ToTail(game, TABLE_LEAVE_RECEIVED, player);
}

void AppDelegate::OnPlayerLeaveTableSuccess(const std::string& table_id,
                                            const std::string& request) {
  if (const Game game = Answered(table_id, SEND_LEAVE, request)) {
    ToHead(game, TABLE_LEAVE_SUCCESS, table_id);
  }
  // Runs even when Answered gave no model, because the reply may belong to a table that has
  // already gone. The id is only read here; showVonskGameTable clears it once a controller has
  // been given the new table.
  if (!toJoinTableId_) return;
  OnRetrievingTable.Raise();
  if (MainApp* hub = TheHub()) hub->replyInviteToPrivateTable(toJoinTableId_->Str(), true);
}

void AppDelegate::OnPlayerLeaveTableError(const std::string& table_id, const std::string& request) {
  if (const Game game = Answered(table_id, SEND_LEAVE, request)) {
    ToHead(game, TABLE_LEAVE_ERROR, table_id);
  }
}

void AppDelegate::OnPlayerStandUpFromTableSuccess(const std::string& table_id, bool now,
                                                  const std::string& request) {
  if (const Game game = Answered(table_id, SEND_STANDUP, request)) {
    // The item is a bool on success, but the table id when standing up fails.
    ToHead(game, TABLE_STANDUP_SUCCESS, now);
  }
}

void AppDelegate::OnPlayerStandUpFromTableError(const std::string& table_id,
                                                const std::string& request) {
  if (const Game game = Answered(table_id, SEND_STANDUP, request)) {
    ToHead(game, TABLE_STANDUP_ERROR, table_id);
  }
}

void AppDelegate::OnLeaderPlayerReceived(const std::string& table_id, const std::string& player) {
  if (const Game game = Matching(table_id)) ToTail(game, LEADER_RECEIVED, player);
}

void AppDelegate::OnWinnerReceived(const records::VonskGameResultStruct& result) {
  if (const Game game = Matching(result.m_tableId)) ToTail(game, WINNER_RECEIVED, result);
}

void AppDelegate::OnGetPlayerInfoSuccess(const records::GetPlayerInfoTaskData& info,
                                         const std::string& request) {
  if (!info.tableId) return;
  // The signal is raised only when the model takes the answer too, so the views never show player
  // details that a table now gone had asked for.
  if (const Game game = Answered(info.tableId->Str(), SEND_GET_PLAYER_INFO, request)) {
    ToHead(game, PLAYER_INFO_SUCCESS, info);
    OnPlayerInfoSuccess.Raise(info);
  }
}

void AppDelegate::OnGetPlayerInfoError(const std::optional<records::Jid>& table_id,
                                       const std::string& player, const std::string& request) {
  if (!table_id) return;
  if (const Game game = Answered(table_id->Str(), SEND_GET_PLAYER_INFO, request)) {
    ToHead(game, PLAYER_INFO_ERROR, player);
    OnPlayerInfoError.Raise(player);
  }
}

void AppDelegate::OnBuyGiftItemError(int value) {
  base::LogInfo("appadelegate  OnBuyGiftItemError");
  // A gift's result names no table, so the open one gets it, with the bare int as its item.
  if (const Game game = VonskDemoGame::getInstance()) ToHead(game, PURCHASE_GIFT_ERROR, value);
}

void AppDelegate::OnBuyGiftItemSuccess(int value) {
  base::LogInfo("appadelegate : OnBuyGiftItemSuccess");
  if (const Game game = VonskDemoGame::getInstance()) ToHead(game, PURCHASE_GIFT_SUCCESS, value);
}

void AppDelegate::onGameChatActionSetSuccess(const records::GameChatActionStruct& action,
                                             const std::string& request) {
  if (const Game game = Answered(action.m_tableId, SEND_GAME_CHAT_ACTION, request)) {
    ToHead(game, GAME_CHAT_ACTION_SET_SUCCESS, action);
  }
}

void AppDelegate::onGameChatActionSetError(const records::GameChatActionStruct& action,
                                           const std::string& request) {
  if (const Game game = Answered(action.m_tableId, SEND_GAME_CHAT_ACTION, request)) {
    ToHead(game, GAME_CHAT_ACTION_SET_ERROR, action);
  }
}

void AppDelegate::handleTablePlayerMoneyUpdateReceived(const std::string& table_id,
                                                       const std::string& player_id,
                                                       const std::string& money) {
  const Game game = Matching(table_id);
  if (!game) return;
  // The item is read by position: table id, player id, money. The money stays text here.
  ToTail(game, TABLE_PLAYER_MONEY_UPDATE_RECEIVED,
         std::vector<std::string>{table_id, player_id, money});
  base::LogInfo("dealer  handleTablePlayerMoneyUpdateReceived()==>money={}", money);
}

void AppDelegate::onSelectVariationSuccess(const std::string& table_id) {
  // This reply brings no request id, so the table id alone decides; it still goes to the head of
  // the queue.
  if (const Game game = Matching(table_id)) ToHead(game, SELECT_VARIATION_SUCCESS);
}

void AppDelegate::OnConnectionClosed() {
  // What the closed connection carried is answered on it or never.
  answersOfGoneTables_.clear();
  // owedToLeftTables_ is kept: its requests have not been sent on any connection yet and wait for
  // the next login.
  if (const Game game = VonskDemoGame::getInstance()) game->OnConnectionClosed();
}

void AppDelegate::OnConnectionOpened() {
  // The exchange empties the member before the first request is sent, so each one goes out once,
  // and a request added during the loop waits for the next login rather than disturbing the walk.
  for (const auto& [table_id, request] : std::exchange(owedToLeftTables_, {})) {
    const std::string id = VonskDemoGame::SendTo(table_id, request);
    // Sending gives the request its id, under which its answer is now expected. Kinds that get no
    // reply are not noted, as nothing would ever take their entries out.
    if (VonskDemoGame::AwaitsReply(request.m_event)) AwaitForGoneTable(table_id, {id});
  }
  // Comes last, so that leaves and stand-ups owed to earlier tables go out ahead of what the open
  // model held back.
  if (const Game game = VonskDemoGame::getInstance()) game->OnConnectionOpened();
}

// --- Opening and closing a table ---

void AppDelegate::onCreateTableSuccess(const records::TableData& table) {
  // Fetched before Open, so that Replace can still ask the earlier model for its life and the
  // request it had in flight.
  const Game before = VonskDemoGame::getInstance();
  Replace(before, VonskDemoGame::Open(table));
}

void AppDelegate::OnTableInformationReceived(const records::VonskGameTableInfoStruct& snapshot) {
  const Game before = VonskDemoGame::getInstance();
  Replace(before, VonskDemoGame::Open(snapshot));
}

// Compares Life rather than the table id, so a table reopened under the same id still counts as
// another one. When the life is unchanged, the request in flight stays the model's own and its
// answer is let through. The new model must not be null if there was one before.
void AppDelegate::Replace(const std::shared_ptr<VonskDemoGame>& before,
                          const std::shared_ptr<VonskDemoGame>& now) {
  // A table that another takes the place of has gone, with the request it had in flight.
  if (before && before->Life() != now->Life() && before->RequestInFlight() != SEND_NONE) {
    AwaitForGoneTable(before->getTableId(), {before->RequestIdInFlight()});
  }
  showVonskGameTable();
}

void AppDelegate::showVonskGameTable() {
  OnShowGameTable.Raise();
  // Looked up after the signal, so a controller that a handler has just put in place is found.
  // With no controller, the table to join stays remembered.
  if (auto* controller = base::Find<TableControllerPort>()) {
    controller->setVonskGame(VonskDemoGame::getInstance());
    toJoinTableId_.reset();
  }
}

void AppDelegate::hideVonskGameTable(const std::string& message) {
  // Raised while the model is still whole, since handlers may ask for it; destroy comes after.
  OnHideGameTable.Raise(message);
  const Game game = VonskDemoGame::getInstance();
  if (!game) return;
  // What destroy hands back was never sent, so it is stored with its table's id for the next
  // login. The local pointer keeps the model alive through this.
  for (OutgoingNetworkEvent& request : game->destroy()) {
    owedToLeftTables_.emplace_back(game->getTableId(), std::move(request));
  }
  // Asked after destroy, so the model has to keep its table id and the ids of its unanswered
  // requests beyond that call.
  AwaitForGoneTable(game->getTableId(), game->Unanswered());
}

void AppDelegate::setToJoinTableId(const records::Jid& table) { toJoinTableId_ = table; }

void AppDelegate::onInvitationChanged(const records::Jid& removed_table) {
  // Forgetting the table keeps a later leave from accepting an invitation that has been removed.
  // The signal below is raised whichever invitation it was.
  if (toJoinTableId_ && *toJoinTableId_ == removed_table) toJoinTableId_.reset();
  OnInvitationChanged.Raise();
}

void AppDelegate::OnGetVonskGameLevelsListSuccess(
    const std::vector<records::VonskGameLevelStruct>& levels) {
  levels_ = levels;
}

// No value means that the levels are not known, which differs from a known but empty list.
void AppDelegate::OnGetVonskGameLevelsListError(const std::string&) { levels_.reset(); }

std::optional<records::VonskGameLevelStruct> AppDelegate::getVonskGameLevelInfoFromBootAmount(
    int boot) const {
  if (!levels_) return std::nullopt;
  for (const auto& level : *levels_) {
    // A level without a boot counts as boot 0, so asking for 0 finds the first such level or one
    // whose text reads 0.
    const std::optional<int> value =
        level.m_bootVal ? base::ParseInt(*level.m_bootVal) : std::optional(0);
    // Only a text that does not parse leads here, so m_bootVal is set when the message reads it.
    // The walk stops at the first match: with boots "100", "x" and "500", asking for 100 succeeds
    // and asking for 500 throws.
    if (!value)
      throw std::invalid_argument("A table level's boot is no number: " + *level.m_bootVal);
    if (*value == boot) return level;
  }
  return std::nullopt;
}

void AppDelegate::onPromotionalGamesList(const std::vector<records::PromotionalGame>& games) {
  games_ = games;
}

void AppDelegate::showOtherGamePromotionsDialog() {
  if (games_ && !games_->empty()) OnShowOtherGamePromotionsDialog.Raise();
}

// --- The views' table actions ---

void AppDelegate::leaveTable(const std::string& table_id) {
  // As with the actions below that use Matching, a request from a view of another table ends here
  // with a log line and no sign to the caller.
  if (const Game game = Matching(table_id)) game->leaveTable();
}

void AppDelegate::standUpFromTable(const std::string& table_id, bool now, int set) {
  if (const Game game = Matching(table_id)) game->standUpFromTable(now, set);
}

void AppDelegate::signalGetPlayerInfo(const std::string& table_id, const std::string& player) {
  if (const Game game = Matching(table_id)) game->signalGetPlayerInfo(player);
}

void AppDelegate::setBet(const std::string& table_id, int value) {
  if (const Game game = Matching(table_id)) game->setBet(table_id, value);
}

void AppDelegate::show(const std::string& table_id, int value) {
  if (const Game game = Matching(table_id)) game->show(table_id, value);
}

void AppDelegate::selectDesiredSeat(const std::string& table_id, int index) {
  const Game game = Matching(table_id);
  if (!game) return;
  // Raised only once the table has matched, and before the model is asked for the seat.
  OnSetSitting.Raise();
  game->selectDesiredSeatAtIndex(index);
}

void AppDelegate::seeCards(const std::string& table_id) {
  // The empty id is handled apart because matchTableId refuses it.
  const Game game = table_id.empty() ? VonskDemoGame::getInstance() : Matching(table_id);
  if (game) game->seeCards();
}

void AppDelegate::setGameChatAction(const records::Jid& table_id, const std::string& player,
                                    const std::string& action) {
  if (const Game game = VonskDemoGame::getInstance()) {
    game->setGameChatAction(table_id.Str(), player, action);
  }
}

std::shared_ptr<VonskGamePlayer> AppDelegate::getGamePlayerAtIndex(int seat, bool) const {
  const Game game = VonskDemoGame::getInstance();
  return game ? game->getPlayerAtIndex(seat) : nullptr;
}

void AppDelegate::signalDeclaring(const std::string& table_id, const std::string&) {
  matchTableId(table_id);
}

void AppDelegate::sendDeclareCards(const std::string& table_id, const std::string&) {
  matchTableId(table_id);
}

void AppDelegate::startGame(const std::string& table_id) { matchTableId(table_id); }

// --- From the model to the views ---

void AppDelegate::showNotification(const std::string& text, bool auto_hide) {
  OnShowNotification.Raise(text, auto_hide);
}

void AppDelegate::showGetChipsAlertWithMessage(const std::string& message) {
  OnShowGetChipsAlertWithMessage.Raise(message);
}

void AppDelegate::updatePlayerInfoDialog(const records::GetPlayerInfoTaskData& info) {
  OnUpdatePlayerInfoDialog.Raise(info);
}

void AppDelegate::playSoundEffect(int tag) {
  if (isAllSoundsEnabled) OnPlaySoundEffect.Raise(tag);
}

void AppDelegate::showActionBarNotification(const std::string& table_id, const std::string& message,
                                            const records::ImageBytes&) {
  MainApp* hub = TheHub();
  // The log line below precedes the search for the notification service, so it shows that a notice
  // was wanted, not that one was scheduled.
  if (!hub || !hub->IsApplicationRunningInBackground) return;
  base::LogError("Showing AppliationBar Notification as running in background");
  auto* device = base::Find<platform::LocalNotifications>();
  if (!device) return;
  // The device shows no pictures in its notices.
  device->Schedule({.id = kTableNoticeId, .title = table_id, .text = message});
}

void AppDelegate::FireOnUpdateUIOnNetworkEvent(const VonskGameAnimations& step) {
  OnUpdateUIOnNetworkEvent.Raise(step);
}

void AppDelegate::FireOnFastUpdateUIOnNetworkEvent(const VonskGameAnimations& step) {
  OnFastUpdateUIOnNetworkEvent.Raise(step);
}

void AppDelegate::FireOnSyncVonskGameTable(const std::string& message) {
  OnSyncVonskGameTable.Raise(message);
}

void AppDelegate::FireOnUpdateChatTable(const records::GameMessageStruct& message) {
  OnUpdateChatTable.Raise(message);
}

// --- Money and levels ---

std::string AppDelegate::getChipsInFormat(std::int64_t chips) {
  // The lowest value has no positive counterpart, and negating it would overflow, so it shows as
  // the highest, one short of its true size. Any other loss is simply negated: -1500 is formatted
  // as 1500.
  const std::int64_t size = chips == std::numeric_limits<std::int64_t>::min()
                                ? std::numeric_limits<std::int64_t>::max()
                            : chips < 0 ? -chips
                                        : chips;
  return state::NumberFormatter::FormatNumber(size);
}

void AppDelegate::setMoney(std::int64_t money) {
  base::LogError("inside AppDelegate.setMoney, money: {}", money);
  if (const auto me = Me()) me->SetMoney(money);
}

std::int64_t AppDelegate::getMoney() const {
  if (const auto* controller = base::Find<TableControllerPort>();
      controller && controller->IsTournament()) {
    if (const auto mine = controller->MySeatPlayer()) return mine->totalChips;
  }
  const auto me = Me();
  return me ? me->Money() : 0;
}

void AppDelegate::setMyLevel(const std::optional<std::string>& level) {
  if (!level) {
    m_level = "0";
    return;
  }
  const std::optional<int> value = base::ParseInt(*level);
  // Thrown before m_level is touched, so a bad text leaves the earlier level standing.
  if (!value) throw std::invalid_argument("A level that is no number: " + *level);
  // A text whose value is zero becomes plain "0"; any other keeps the form in which it came.
  m_level = *value != 0 ? *level : "0";
}

std::string AppDelegate::getMyLevel() const {
  const auto me = Me();
  // m_level serves only while there is no current user; with one, setMyLevel does not change what
  // is returned here.
  return me ? std::to_string(me->Level()) : m_level;
}

void AppDelegate::buyGiftItemSuccess(std::int64_t gift_cost) {
  // With a table open, the cost is handed to its model and the user's money is not touched here.
  // Otherwise it comes straight off the user: 500 less a cost of 120 leaves 380. With neither,
  // nothing happens.
  if (const Game game = VonskDemoGame::getInstance()) {
    game->updateMyMoneyInGame(gift_cost);
  } else if (const auto me = Me()) {
    setMoney(Minus(me->Money(), gift_cost));
  }
}

void AppDelegate::onPurchaseThemeSuccess(std::int64_t theme_cost) {
  // A theme is paid for in the same way as a gift, so a change to that method changes both.
  buyGiftItemSuccess(theme_cost);
}

void AppDelegate::OnGetGiftStoreHashError() {
  base::LogInfo("appadelegate : OnGetGiftStoreHashError");
}

}  // namespace hub
