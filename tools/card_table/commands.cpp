/*
 * Fills the harness with its commands, each a text name paired with a pointer to a member of J.
 * Request takes a method with its success and error events, Method takes a method alone, and Event
 * an event alone. The events that Request names are not listed again further down, where the ones
 * that belong to no request stand. The compiler checks the pointers but not the strings, so a
 * renamed member needs its string changed by hand.
 */
#include "card_table/harness.h"

namespace card_table {

// One line a facade method or event. A request names the two events that answer it.
void Harness::AddCommands() {
  // The success event comes before the error event in every request here. Swapped names would
  // still compile, so keep each string next to its own member.
  Request("PlayerInfo", &J::PlayerInfo, "OnPlayerInfoSuccess", &J::OnPlayerInfoSuccess,
          "OnPlayerInfoError", &J::OnPlayerInfoError);
  // The method says Friend and its events say Friends, so an event's name cannot be derived from
  // the method's.
  Request("InviteFriendToPrivateTable", &J::InviteFriendToPrivateTable,
          "OnInviteFriendsToPrivateTableSuccess", &J::OnInviteFriendsToPrivateTableSuccess,
          "OnInviteFriendsToPrivateTableError", &J::OnInviteFriendsToPrivateTableError);
  // The events are spelt Privete in the members too, and the strings follow them letter for
  // letter.
  Request("CreateVonskGameTable", &J::CreateVonskGameTable, "OnCreatePriveteTableSuccess",
          &J::OnCreatePriveteTableSuccess, "OnCreatePriveteTableError",
          &J::OnCreatePriveteTableError);
  // These two short names belong to public tables alone; tournaments and variation tables have
  // join events of their own.
  Request("JoinPublicTable", &J::JoinPublicTable, "OnJoinSuccess", &J::OnJoinSuccess, "OnJoinError",
          &J::OnJoinError);
  Request("JoinTournament", &J::JoinTournament, "OnJoinTournamentSuccess",
          &J::OnJoinTournamentSuccess, "OnJoinTournamentError", &J::OnJoinTournamentError);
  // Registered without events: OnPlayerBetSetSuccess and OnPlayerBetSetError stand by themselves
  // further down.
  Method("getPlayerBetset", &J::getPlayerBetset);
  // The answer to the player's own request. OnTableLeaveReceived is a separate event among the
  // pushes.
  Request("LeaveVonskGameTable", &J::LeaveVonskGameTable, "OnPlayerLeaveTableSuccess",
          &J::OnPlayerLeaveTableSuccess, "OnPlayerLeaveTableError", &J::OnPlayerLeaveTableError);
  // The method writes Standup and the events StandUp; the difference in case has to stay in the
  // strings.
  Request("PlayerStandupFromTable", &J::PlayerStandupFromTable, "OnPlayerStandUpFromTableSuccess",
          &J::OnPlayerStandUpFromTableSuccess, "OnPlayerStandUpFromTableError",
          &J::OnPlayerStandUpFromTableError);
  Request("replyInviteToPrivateTable", &J::replyInviteToPrivateTable,
          "OnReplyInviteToPrivateTableSuccess", &J::OnReplyInviteToPrivateTableSuccess,
          "OnReplyInviteToPrivateTableError", &J::OnReplyInviteToPrivateTableError);
  // The seat is Mine in the method's name and Desired in the events'.
  Request("SelectMySeat", &J::SelectMySeat, "OnSelectDesiredSeatSuccess",
          &J::OnSelectDesiredSeatSuccess, "OnSelectDesiredSeatError", &J::OnSelectDesiredSeatError);
  // This and the next two are tied to no answer here. The Success and Error events for them are
  // registered singly below, and what arrives as a push has names ending in Received.
  Method("gameSideShowReply", &J::gameSideShowReply);
  Method("gameSideShow", &J::gameSideShow);
  Method("gameShow", &J::gameShow);
  // Not to be confused with OnCardsSeenReceived, which is a push and answers no request.
  Request("SeeMyVonskGameCards", &J::SeeMyVonskGameCards, "OnSeeMyCardsSuccess",
          &J::OnSeeMyCardsSuccess, "OnSeeMyCardsError", &J::OnSeeMyCardsError);
  Request("getInvitationList", &J::getInvitationList, "OnGetInvitationListSuccess",
          &J::OnGetInvitationListSuccess, "OnGetInvitationListError", &J::OnGetInvitationListError);
  // The events speak of a LevelList and leave out the table.
  Request("getTableLevels", &J::getTableLevels, "OnLevelListSuccess", &J::OnLevelListSuccess,
          "OnLevelListError", &J::OnLevelListError);
  // Tipping and changing the dealer each have an answer here and also a push, OnTipDealerReceived
  // and OnChangeDealerReceived, registered below.
  Request("tipDealer", &J::tipDealer, "OnTipDealerSuccess", &J::OnTipDealerSuccess,
          "OnTipDealerError", &J::OnTipDealerError);
  Request("changeDealer", &J::changeDealer, "OnChangeDealerSuccess", &J::OnChangeDealerSuccess,
          "OnChangeDealerError", &J::OnChangeDealerError);
  Request("setGameChatAction", &J::setGameChatAction, "OnChatActionSuccess",
          &J::OnChatActionSuccess, "OnChatActionError", &J::OnChatActionError);
  // The dealer, theme and gift stores each have one request for a hash and another for the items,
  // and each of the six has its own pair of events.
  Request("getDealerStoreHash", &J::getDealerStoreHash, "OnDealerStoreHashSuccess",
          &J::OnDealerStoreHashSuccess, "OnDealerStoreHashError", &J::OnDealerStoreHashError);
  // Only this store's item events carry the word Retrieve; those for themes and gifts do not.
  Request("getDealerStoreItems", &J::getDealerStoreItems, "OnDealerStoreItemsRetrieveSuccess",
          &J::OnDealerStoreItemsRetrieveSuccess, "OnDealerStoreItemsRetrieveError",
          &J::OnDealerStoreItemsRetrieveError);
  Request("getLeaderboardFriendTableInfo", &J::getLeaderboardFriendTableInfo,
          "OnGetLeaderboardFriendInfoSuccess", &J::OnGetLeaderboardFriendInfoSuccess,
          "OnGetLeaderboardFriendInfoError", &J::OnGetLeaderboardFriendInfoError);
  Request("getThemeStoreHash", &J::getThemeStoreHash, "OnThemeStoreHashSuccess",
          &J::OnThemeStoreHashSuccess, "OnThemeStoreHashError", &J::OnThemeStoreHashError);
  Request("getThemeStoreItems", &J::getThemeStoreItems, "OnThemeStoreItemsSuccess",
          &J::OnThemeStoreItemsSuccess, "OnThemeStoreItemsError", &J::OnThemeStoreItemsError);
  // The method says purchase and the events say Buy, as the gift events do.
  Request("purchaseTheme", &J::purchaseTheme, "OnBuyThemeSuccess", &J::OnBuyThemeSuccess,
          "OnBuyThemeError", &J::OnBuyThemeError);
  // The events for gifts drop the word Store that the methods have.
  Request("getGiftsStoreHash", &J::getGiftsStoreHash, "OnGetGiftsHashSuccess",
          &J::OnGetGiftsHashSuccess, "OnGetGiftsHashError", &J::OnGetGiftsHashError);
  Request("getGiftsStoreItems", &J::getGiftsStoreItems, "OnGetGiftsItemsSuccess",
          &J::OnGetGiftsItemsSuccess, "OnGetGiftsItemsError", &J::OnGetGiftsItemsError);
  // Its outcome comes as a push.
  Method("buyGiftItem", &J::buyGiftItem);
  Request("getVariationModes", &J::getVariationModes, "OnGetVariationModeSuccess",
          &J::OnGetVariationModeSuccess, "OnGetVariationModeError", &J::OnGetVariationModeError);
  // Like selectVariation, it names no events here; the four outcomes of the two are registered
  // singly below.
  Method("joinVariationTable", &J::joinVariationTable);
  Method("selectVariation", &J::selectVariation);
  // The success event is plain OnActiveTableRetrieved, without the ending Success that the other
  // requests' events have.
  Request("GetActiveTable", &J::GetActiveTable, "OnActiveTableRetrieved",
          &J::OnActiveTableRetrieved, "OnActiveTableRetrieveError", &J::OnActiveTableRetrieveError);
  Request("RejoinActiveTable", &J::RejoinActiveTable, "OnRejoinTableSuccess",
          &J::OnRejoinTableSuccess, "OnRejoinTableError", &J::OnRejoinTableError);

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
  // This event and the next are the outcome of buyGiftItem, which is why names in Error and
  // Success stand among the pushes.
  Event("OnBuyGiftError", &J::OnBuyGiftError);
  Event("OnBuyGiftSuccess", &J::OnBuyGiftSuccess);
  // It has no Error counterpart in this table.
  Event("OnRecvGiftItemSuccess", &J::OnRecvGiftItemSuccess);
  // A separate event from OnPlayerTurnReceived above; the two names differ only by Update.
  Event("OnPlayerTurnUpdateReceived", &J::OnPlayerTurnUpdateReceived);
  Event("OnTablePlayerMoneyUpdateReceived", &J::OnTablePlayerMoneyUpdateReceived);
  Event("OnTournamentInfoReceived", &J::OnTournamentInfoReceived);
  Event("OnGetButtonsIndexReceived", &J::OnGetButtonsIndexReceived);
  Event("OnPlayerBetReceived", &J::OnPlayerBetReceived);
  Event("OnBootReceived", &J::OnBootReceived);
  Event("OnCardsSeenReceived", &J::OnCardsSeenReceived);
  Event("OnDistributeCardsReceived", &J::OnDistributeCardsReceived);
  // A show and a side show have three pushes each, ending in Received, ReplyReceived and
  // ResultReceived. They differ only in the word Side, so check that the string and the member
  // agree.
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
  // The one push whose name has none of the endings Received, Success or Error.
  Event("OnChooseVariation", &J::OnChooseVariation);
}

}  // namespace card_table
