#include "card_table/harness.h"

namespace card_table {

// One line a facade method or event. A request names the two events that answer it.
void Harness::AddCommands() {
  Request("LeaveVonskGameTable", &J::LeaveVonskGameTable, "OnPlayerLeaveTableSuccess",
          &J::OnPlayerLeaveTableSuccess, "OnPlayerLeaveTableError", &J::OnPlayerLeaveTableError);
  Request("tipDealer", &J::tipDealer, "OnTipDealerSuccess", &J::OnTipDealerSuccess,
          "OnTipDealerError", &J::OnTipDealerError);
  Request("changeDealer", &J::changeDealer, "OnChangeDealerSuccess", &J::OnChangeDealerSuccess,
          "OnChangeDealerError", &J::OnChangeDealerError);
  Request("setGameChatAction", &J::setGameChatAction, "OnChatActionSuccess",
          &J::OnChatActionSuccess, "OnChatActionError", &J::OnChatActionError);
  Request("getDealerStoreHash", &J::getDealerStoreHash, "OnDealerStoreHashSuccess",
          &J::OnDealerStoreHashSuccess, "OnDealerStoreHashError", &J::OnDealerStoreHashError);
  Request("getDealerStoreItems", &J::getDealerStoreItems, "OnDealerStoreItemsRetrieveSuccess",
          &J::OnDealerStoreItemsRetrieveSuccess, "OnDealerStoreItemsRetrieveError",
          &J::OnDealerStoreItemsRetrieveError);
  Request("getThemeStoreHash", &J::getThemeStoreHash, "OnThemeStoreHashSuccess",
          &J::OnThemeStoreHashSuccess, "OnThemeStoreHashError", &J::OnThemeStoreHashError);
  Request("getThemeStoreItems", &J::getThemeStoreItems, "OnThemeStoreItemsSuccess",
          &J::OnThemeStoreItemsSuccess, "OnThemeStoreItemsError", &J::OnThemeStoreItemsError);
  Request("purchaseTheme", &J::purchaseTheme, "OnBuyThemeSuccess", &J::OnBuyThemeSuccess,
          "OnBuyThemeError", &J::OnBuyThemeError);
  Request("getGiftsStoreHash", &J::getGiftsStoreHash, "OnGetGiftsHashSuccess",
          &J::OnGetGiftsHashSuccess, "OnGetGiftsHashError", &J::OnGetGiftsHashError);
  Request("getGiftsStoreItems", &J::getGiftsStoreItems, "OnGetGiftsItemsSuccess",
          &J::OnGetGiftsItemsSuccess, "OnGetGiftsItemsError", &J::OnGetGiftsItemsError);
  // Its outcome comes as a push.
  Method("buyGiftItem", &J::buyGiftItem);

  // The outcomes of requests that nothing sends.
  Event("OnPlayerBetSetSuccess", &J::OnPlayerBetSetSuccess);
  Event("OnPlayerBetSetError", &J::OnPlayerBetSetError);
  Event("OnSideShowReplySuccess", &J::OnSideShowReplySuccess);
  Event("OnSideShowReplyError", &J::OnSideShowReplyError);
  Event("OnSideShowSuccess", &J::OnSideShowSuccess);
  Event("OnSideShowError", &J::OnSideShowError);
  Event("OnShowSuccess", &J::OnShowSuccess);
  Event("OnShowError", &J::OnShowError);
  Event("OnJoinVariationTableSuccess", &J::OnJoinVariationTableSuccess);
  Event("OnJoinVariationTableError", &J::OnJoinVariationTableError);
  Event("OnSelectVariationSuccess", &J::OnSelectVariationSuccess);
  Event("OnSelectVariationError", &J::OnSelectVariationError);

  // Pushes.
  Event("OnFriendInvitationReceived", &J::OnFriendInvitationReceived);
  Event("OnLeaderPlayerReceived", &J::OnLeaderPlayerReceived);
  Event("OnMoneyDistributionReceived", &J::OnMoneyDistributionReceived);
  Event("OnPlayerTurnReceived", &J::OnPlayerTurnReceived);
  Event("OnTableInformationReceived", &J::OnTableInformationReceived);
  Event("OnTableLeaveReceived", &J::OnTableLeaveReceived);
  Event("OnTableSeatUpdateReceived", &J::OnTableSeatUpdateReceived);
  Event("OnWinnerReceived", &J::OnWinnerReceived);
  Event("OnBuyGiftError", &J::OnBuyGiftError);
  Event("OnBuyGiftSuccess", &J::OnBuyGiftSuccess);
  Event("OnRecvGiftItemSuccess", &J::OnRecvGiftItemSuccess);
  Event("OnPlayerTurnUpdateReceived", &J::OnPlayerTurnUpdateReceived);
  Event("OnTablePlayerMoneyUpdateReceived", &J::OnTablePlayerMoneyUpdateReceived);
  Event("OnTournamentInfoReceived", &J::OnTournamentInfoReceived);
  Event("OnGetButtonsIndexReceived", &J::OnGetButtonsIndexReceived);
  Event("OnPlayerBetReceived", &J::OnPlayerBetReceived);
  Event("OnBootReceived", &J::OnBootReceived);
  Event("OnCardsSeenReceived", &J::OnCardsSeenReceived);
  Event("OnDistributeCardsReceived", &J::OnDistributeCardsReceived);
  Event("OnShowReceived", &J::OnShowReceived);
  Event("OnShowReplyReceived", &J::OnShowReplyReceived);
  Event("OnShowResultReceived", &J::OnShowResultReceived);
  Event("OnSideShowReceived", &J::OnSideShowReceived);
  Event("OnSideShowReplyReceived", &J::OnSideShowReplyReceived);
  Event("OnSideShowResultReceived", &J::OnSideShowResultReceived);
  Event("OnTipDealerReceived", &J::OnTipDealerReceived);
  Event("OnDealerMessageReceived", &J::OnDealerMessageReceived);
  Event("OnChangeDealerReceived", &J::OnChangeDealerReceived);
  Event("OnVariationModeSelectionReceived", &J::OnVariationModeSelectionReceived);
  Event("OnChooseVariation", &J::OnChooseVariation);
}

}  // namespace card_table
