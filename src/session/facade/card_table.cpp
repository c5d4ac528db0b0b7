/*
 * Turns card-table calls into requests that run as jobs on the worker. Many go through SendToTable
 * and return nothing; others go through SendToTableNamed and return the id given to the request,
 * which is empty if there was no worker to queue it on. The outcome comes later, through the
 * success or error event named in the call. AskTable adds no server of its own, so where a builder
 * takes one it is passed among the arguments, in the place the builder expects.
 */
#include "base/numbers.h"
#include "requests/card_table/buy_gift_item_task.h"
#include "requests/card_table/card_tasks.h"
#include "requests/card_table/create_private_vonsk_game_table_task.h"
#include "requests/card_table/game_change_dealer_task.h"
#include "requests/card_table/game_chat_actions_task.h"
#include "requests/card_table/get_dealer_store_items_hash_task.h"
#include "requests/card_table/get_dealer_store_items_task.h"
#include "requests/card_table/get_gift_store_items_task.h"
#include "requests/card_table/get_gifts_store_hash_task.h"
#include "requests/card_table/get_invitation_list_task.h"
#include "requests/card_table/get_player_info_task.h"
#include "requests/card_table/get_theme_store_hash_task.h"
#include "requests/card_table/get_theme_store_items_task.h"
#include "requests/card_table/get_variation_modes_task.h"
#include "requests/card_table/get_vonsk_game_levels_task.h"
#include "requests/card_table/invite_friends_to_private_table_task.h"
#include "requests/card_table/join_public_table_task.h"
#include "requests/card_table/join_tournament_task.h"
#include "requests/card_table/leaderboard_friend_info_task.h"
#include "requests/card_table/player_leave_table_task.h"
#include "requests/card_table/player_stand_up_table_task.h"
#include "requests/card_table/reply_invite_to_private_table_task.h"
#include "requests/card_table/select_desired_seat_task.h"
#include "requests/card_table/table_request.h"
#include "requests/card_table/theme_purchase_task.h"
#include "requests/card_table/tip_dealer_task.h"
#include "session/facade/send.h"

namespace session {

// Drops AskTable's result: with no worker the call does nothing, raises neither event and writes
// no log line, unlike Send. Builder is deduced whole here, and AskTable takes it apart into
// request and parameter types.
template <class Builder, class Success, class Error, class... Args>
void VonskGameJabber::SendToTable(Builder build, Success& success, Error& error, Args... args) {
  AskTable(build, success, error, std::move(args)...);
}

// Hands back the id that UseId gives the request on the worker. If the build fails there,
// OnTableRequestUnanswered is raised with that same id, so a caller waiting on it still hears.
template <class Builder, class Success, class Error, class... Args>
std::string VonskGameJabber::SendToTableNamed(Builder build, Success& success, Error& error,
                                              Args... args) {
  return AskTableNamed(build, success, error, std::move(args)...);
}

// Builds a string of its own from the outcome, so the caller can keep it.
std::string CardTableEvents::AnswerId() { return std::string(requests::OutcomeOf()); }

// Takes the table as a Jid, where most calls here take it as text. The returned id is what ties a
// later event to this call when several are under way.
std::string VonskGameJabber::PlayerInfo(records::Jid tableId, std::string player) {
  return SendToTableNamed(&requests::GetPlayerInfoTask::GetPlayerInfo, OnPlayerInfoSuccess,
                          OnPlayerInfoError, std::move(tableId), std::move(player));
}

// The whole list goes into one job and one request, so one outcome covers all the friends in it.
void VonskGameJabber::InviteFriendToPrivateTable(std::string tableId,
                                                 std::vector<records::Jid> frndList) {
  SendToTable(&requests::InviteFriendsToPrivateTableTask::InviteFriend,
              OnInviteFriendsToPrivateTableSuccess, OnInviteFriendsToPrivateTableError,
              std::move(tableId), std::move(frndList));
}

// GAME_SERVER stands second, after the table data, because the arguments are matched to the
// builder's parameters by position.
void VonskGameJabber::CreateVonskGameTable(records::TableData data, std::string platform,
                                           std::string version) {
  SendToTable(&requests::CreatePrivateVonskGameTableTask::CreatePrivateVonskGameTable,
              OnCreatePriveteTableSuccess, OnCreatePriveteTableError, std::move(data), GAME_SERVER,
              std::move(platform), std::move(version));
}

// The server is an ordinary argument here and comes first, before the table id.
void VonskGameJabber::JoinPublicTable(std::string tableId, std::string platform) {
  SendToTable(&requests::JoinPublicTableTask::JoinPublicTable, OnJoinSuccess, OnJoinError,
              GAME_SERVER, std::move(tableId), std::move(platform));
}

// The table is asked for by level, so the caller passes no table id.
void VonskGameJabber::JoinTournament(int level, std::string version) {
  SendToTable(&requests::JoinTournamentTask::JoinTournamentTable, OnJoinTournamentSuccess,
              OnJoinTournamentError, GAME_SERVER, level, std::move(version));
}

void VonskGameJabber::getPlayerBetset(std::string /*tableId*/, std::string /*bet*/) {}

// The caller gets the id at once, while the leave request itself may still be waiting in the
// worker's queue.
std::string VonskGameJabber::LeaveVonskGameTable(std::string tableId) {
  return SendToTableNamed(&requests::PlayerLeaveTableTask::LeaveTable, OnPlayerLeaveTableSuccess,
                          OnPlayerLeaveTableError, std::move(tableId));
}

// The amount stays text all the way to the builder; nothing here parses or checks it.
void VonskGameJabber::tipDealer(std::string tableId, std::string tipAmount) {
  SendToTable(&requests::TipDealerTask::TipDealer, OnTipDealerSuccess, OnTipDealerError,
              std::move(tableId), std::move(tipAmount));
}

// The index arrives as text and is passed on as a number: where ParseInt gives none, the builder
// gets 0. The cost stays text.
void VonskGameJabber::changeDealer(std::string tableId, std::string dealerCost, std::string index) {
  SendToTable(&requests::GameChangeDealerTask::ChangeDealer, OnChangeDealerSuccess,
              OnChangeDealerError, std::move(tableId), std::move(dealerCost),
              base::ParseInt(index).value_or(0));
}

// The action is passed through as it stands. The id tells this action's outcome from those of
// others sent close behind it.
std::string VonskGameJabber::setGameChatAction(std::string tableId, std::string playerId,
                                               std::string action) {
  return SendToTableNamed(&requests::GameChatActionsTask::PerformAction, OnChatActionSuccess,
                          OnChatActionError, std::move(tableId), std::move(playerId),
                          std::move(action));
}

// This builder is given the server as text, hence Str(), where the theme store's takes GAME_SERVER
// itself.
void VonskGameJabber::getDealerStoreHash() {
  SendToTable(&requests::GetDealerStoreItemsHashTask::getDealerStoreItemsHash,
              OnDealerStoreHashSuccess, OnDealerStoreHashError, GAME_SERVER.Str());
}

// Passes the caller's hash on without comparing it with anything.
void VonskGameJabber::getDealerStoreItems(std::string storeHash) {
  SendToTable(&requests::GetDealerStoreItemsTask::getDealerStoreItems,
              OnDealerStoreItemsRetrieveSuccess, OnDealerStoreItemsRetrieveError, GAME_SERVER.Str(),
              std::move(storeHash));
}

// Fetches the hash alone. Its answer has its own pair of events, apart from those of
// getThemeStoreItems.
void VonskGameJabber::getThemeStoreHash() {
  SendToTable(&requests::GetThemeStoreHashTask::getThemeStoreHash, OnThemeStoreHashSuccess,
              OnThemeStoreHashError, GAME_SERVER);
}

// The hash follows the server, and is not checked here against the one getThemeStoreHash brought.
void VonskGameJabber::getThemeStoreItems(std::string themeHash) {
  SendToTable(&requests::GetThemeStoreItemsTask::getThemeStoreItems, OnThemeStoreItemsSuccess,
              OnThemeStoreItemsError, GAME_SERVER, std::move(themeHash));
}

// Nothing checks the index before it is queued; it reaches the builder as the caller gave it.
void VonskGameJabber::purchaseTheme(std::string tableId, int index) {
  SendToTable(&requests::ThemePurchaseTask::PurchaseTheme, OnBuyThemeSuccess, OnBuyThemeError,
              std::move(tableId), index);
}

// Uses the host from the connection's settings rather than GAME_SERVER, as do the other two gift
// calls.
void VonskGameJabber::getGiftsStoreHash() {
  SendToTable(&requests::GetGiftsStoreHashTask::GetGiftsStoreHash, OnGetGiftsHashSuccess,
              OnGetGiftsHashError, Jabber::getGameServer());
}

// getGameServer() is read now, on the calling thread, and its value travels with the job.
void VonskGameJabber::getGiftsStoreItems(std::string giftsHash) {
  SendToTable(&requests::GetGiftStoreItemsTask::getGiftsStoreItems, OnGetGiftsItemsSuccess,
              OnGetGiftsItemsError, Jabber::getGameServer(), std::move(giftsHash));
}

// Goes through Tell, so no success or error event follows from this call, and a time-out does not
// drop the connection. The gift is wrapped in an optional to suit the builder, and here it always
// holds a value.
void VonskGameJabber::buyGiftItem(records::SendGiftInfo sendGiftInfo) {
  Tell(&requests::BuyGiftItemTask::BuyGiftItem, Jabber::getGameServer(),
       std::optional(std::move(sendGiftInfo)));
}

// Both `now` and `set` go to the builder unchanged; no case is chosen here.
std::string VonskGameJabber::PlayerStandupFromTable(std::string tableId, bool now, int set) {
  return SendToTableNamed(&requests::PlayerStandUpTableTask::StandUpFromTable,
                          OnPlayerStandUpFromTableSuccess, OnPlayerStandUpFromTableError,
                          std::move(tableId), now, set);
}

// Accepting and declining are the same request with a different flag, so a success event alone
// does not say which of the two it was.
void VonskGameJabber::replyInviteToPrivateTable(std::string tableId, bool accept) {
  SendToTable(&requests::ReplyInviteToPrivateTableTask::ReplyInvite,
              OnReplyInviteToPrivateTableSuccess, OnReplyInviteToPrivateTableError,
              std::move(tableId), accept);
}

// The index stays text here, whereas changeDealer turns its own into a number first.
std::string VonskGameJabber::SelectMySeat(std::string tableId, std::string index) {
  return SendToTableNamed(&requests::SelectDesiredSeatTask::SelectDesiredSeat,
                          OnSelectDesiredSeatSuccess, OnSelectDesiredSeatError, std::move(tableId),
                          std::move(index));
}

void VonskGameJabber::gameSideShowReply(records::ShowReplyData /*data*/) {}

void VonskGameJabber::gameSideShow(std::string /*tableId*/, std::string /*bet*/) {}

void VonskGameJabber::gameShow(std::string /*tableId*/, std::string /*bet*/) {}

// The table id is the whole argument list; no player is named.
void VonskGameJabber::SeeMyVonskGameCards(std::string tableId) {
  SendToTable(&requests::SeeMyCardsTask::seeMyCards, OnSeeMyCardsSuccess, OnSeeMyCardsError,
              std::move(tableId));
}

void VonskGameJabber::getInvitationList() {
  SendToTable(&requests::GetInvitationListTask::GetInvitationList, OnGetInvitationListSuccess,
              OnGetInvitationListError, GAME_SERVER);
}

void VonskGameJabber::getTableLevels() {
  SendToTable(&requests::GetVonskGameLevelsTask::GetVonskGameLevels, OnLevelListSuccess,
              OnLevelListError, GAME_SERVER);
}

// The friend's id comes first and the server second, the reverse of most calls here.
void VonskGameJabber::getLeaderboardFriendTableInfo(std::string jabberId) {
  SendToTable(&requests::LeaderboardFriendInfoTask::getLeaderboardFriendInfo,
              OnGetLeaderboardFriendInfoSuccess, OnGetLeaderboardFriendInfoError,
              std::move(jabberId), GAME_SERVER);
}

// The version is passed on as given, after the server.
void VonskGameJabber::getVariationModes(std::string version) {
  SendToTable(&requests::GetVariationModesTask::getVariationList, OnGetVariationModeSuccess,
              OnGetVariationModeError, GAME_SERVER, std::move(version));
}

void VonskGameJabber::joinVariationTable(std::string /*platform*/, std::string /*version*/) {}

void VonskGameJabber::selectVariation(std::string /*tableId*/, std::string /*variation*/,
                                      std::string /*platform*/, std::string /*version*/) {}

}  // namespace session
