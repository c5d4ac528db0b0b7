#include "base/numbers.h"
#include "requests/card_table/buy_gift_item_task.h"
#include "requests/card_table/game_change_dealer_task.h"
#include "requests/card_table/game_chat_actions_task.h"
#include "requests/card_table/get_dealer_store_items_hash_task.h"
#include "requests/card_table/get_dealer_store_items_task.h"
#include "requests/card_table/get_gift_store_items_task.h"
#include "requests/card_table/get_gifts_store_hash_task.h"
#include "requests/card_table/get_theme_store_hash_task.h"
#include "requests/card_table/get_theme_store_items_task.h"
#include "requests/card_table/player_leave_table_task.h"
#include "requests/card_table/theme_purchase_task.h"
#include "requests/card_table/tip_dealer_task.h"
#include "session/facade/send.h"

namespace session {

template <class Builder, class Success, class Error, class... Args>
void VonskGameJabber::SendToTable(Builder build, Success& success, Error& error, Args... args) {
  AskTable(build, success, error, std::move(args)...);
}

void VonskGameJabber::LeaveVonskGameTable(std::string tableId) {
  SendToTable(&requests::PlayerLeaveTableTask::LeaveTable, OnPlayerLeaveTableSuccess,
              OnPlayerLeaveTableError, std::move(tableId));
}

void VonskGameJabber::tipDealer(std::string tableId, std::string tipAmount) {
  SendToTable(&requests::TipDealerTask::TipDealer, OnTipDealerSuccess, OnTipDealerError,
              std::move(tableId), std::move(tipAmount));
}

void VonskGameJabber::changeDealer(std::string tableId, std::string dealerCost, std::string index) {
  SendToTable(&requests::GameChangeDealerTask::ChangeDealer, OnChangeDealerSuccess,
              OnChangeDealerError, std::move(tableId), std::move(dealerCost),
              base::ParseInt(index).value_or(0));
}

void VonskGameJabber::setGameChatAction(std::string tableId, std::string playerId,
                                        std::string action) {
  SendToTable(&requests::GameChatActionsTask::PerformAction, OnChatActionSuccess, OnChatActionError,
              std::move(tableId), std::move(playerId), std::move(action));
}

void VonskGameJabber::getDealerStoreHash() {
  SendToTable(&requests::GetDealerStoreItemsHashTask::getDealerStoreItemsHash,
              OnDealerStoreHashSuccess, OnDealerStoreHashError, GAME_SERVER.Str());
}

void VonskGameJabber::getDealerStoreItems(std::string storeHash) {
  SendToTable(&requests::GetDealerStoreItemsTask::getDealerStoreItems,
              OnDealerStoreItemsRetrieveSuccess, OnDealerStoreItemsRetrieveError, GAME_SERVER.Str(),
              std::move(storeHash));
}

void VonskGameJabber::getThemeStoreHash() {
  SendToTable(&requests::GetThemeStoreHashTask::getThemeStoreHash, OnThemeStoreHashSuccess,
              OnThemeStoreHashError, GAME_SERVER);
}

void VonskGameJabber::getThemeStoreItems(std::string themeHash) {
  SendToTable(&requests::GetThemeStoreItemsTask::getThemeStoreItems, OnThemeStoreItemsSuccess,
              OnThemeStoreItemsError, GAME_SERVER, std::move(themeHash));
}

void VonskGameJabber::purchaseTheme(std::string tableId, int index) {
  SendToTable(&requests::ThemePurchaseTask::PurchaseTheme, OnBuyThemeSuccess, OnBuyThemeError,
              std::move(tableId), index);
}

void VonskGameJabber::getGiftsStoreHash() {
  SendToTable(&requests::GetGiftsStoreHashTask::GetGiftsStoreHash, OnGetGiftsHashSuccess,
              OnGetGiftsHashError, Jabber::getGameServer());
}

void VonskGameJabber::getGiftsStoreItems(std::string giftsHash) {
  SendToTable(&requests::GetGiftStoreItemsTask::getGiftsStoreItems, OnGetGiftsItemsSuccess,
              OnGetGiftsItemsError, Jabber::getGameServer(), std::move(giftsHash));
}

void VonskGameJabber::buyGiftItem(records::SendGiftInfo sendGiftInfo) {
  if (!Tell(&requests::BuyGiftItemTask::BuyGiftItem, Jabber::getGameServer(),
            std::optional(std::move(sendGiftInfo)))) {
    base::LogInfo(kNoWorker);
  }
}

}  // namespace session
