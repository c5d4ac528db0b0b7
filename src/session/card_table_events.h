// What the card tables tell the game: the outcome of each card-table request and every push of
// a table, raised on the worker as the tasks raise them. Texts that a reply or a push may leave
// out are optional; a table id is the table's bare address.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "records/card_table/dealer.h"
#include "records/card_table/gifts.h"
#include "records/card_table/lobby.h"
#include "records/card_table/players.h"
#include "records/card_table/results.h"
#include "records/card_table/table.h"
#include "records/card_table/themes.h"
#include "records/friend.h"
#include "records/jid.h"

namespace session {

struct CardTableEvents {
  using Text = std::string;
  using MaybeText = std::optional<std::string>;
  using TextEvent = base::Signal<Text>;

  // The id of the request whose outcome is being raised, for whoever hears it on the worker, as
  // the request's method gave it; empty for a push.
  static std::string AnswerId();

  // --- Outcomes of the requests ---

  base::Signal<records::GetPlayerInfoTaskData> OnPlayerInfoSuccess;
  base::Signal<records::GetPlayerInfoTaskData> OnPlayerInfoError;  // Only table and player.
  // The table, and who was invited.
  base::Signal<Text, std::vector<records::Jid>> OnInviteFriendsToPrivateTableSuccess;
  base::Signal<Text, Text> OnInviteFriendsToPrivateTableError;  // The table, and why.
  base::Signal<records::TableData> OnCreatePriveteTableSuccess;
  TextEvent OnCreatePriveteTableError;
  TextEvent OnJoinSuccess;  // The table.
  TextEvent OnJoinError;
  base::Signal<Text, Text> OnJoinTournamentSuccess;  // The table, and its level.
  TextEvent OnJoinTournamentError;
  base::Signal<Text, Text> OnPlayerBetSetSuccess;
  base::Signal<Text, Text, Text> OnPlayerBetSetError;
  TextEvent OnPlayerLeaveTableSuccess;  // The table, for both.
  TextEvent OnPlayerLeaveTableError;
  base::Signal<Text, bool> OnPlayerStandUpFromTableSuccess;  // The table, and whether at once.
  TextEvent OnPlayerStandUpFromTableError;
  TextEvent OnReplyInviteToPrivateTableSuccess;
  base::Signal<Text, Text> OnReplyInviteToPrivateTableError;
  base::Signal<Text, MaybeText> OnSelectDesiredSeatSuccess;  // The table, and the seat given.
  base::Signal<Text, Text, Text> OnSelectDesiredSeatError;   // The table, the seat asked, why.
  base::Signal<Text, Text, Text, bool> OnSideShowReplySuccess;
  base::Signal<Text, Text> OnSideShowReplyError;
  base::Signal<Text, Text, Text, Text> OnSideShowSuccess;
  // The table, the bet and why; a time-out names neither the table nor the bet.
  base::Signal<MaybeText, MaybeText, Text> OnSideShowError;
  base::Signal<Text, Text> OnShowSuccess;
  base::Signal<Text, Text, Text> OnShowError;
  TextEvent OnSeeMyCardsSuccess;
  base::Signal<Text, MaybeText> OnSeeMyCardsError;
  base::Signal<std::vector<std::shared_ptr<records::GameInvitationData>>>
      OnGetInvitationListSuccess;
  TextEvent OnGetInvitationListError;
  base::Signal<std::vector<records::VonskGameLevelStruct>> OnLevelListSuccess;
  TextEvent OnLevelListError;
  base::Signal<records::GameDealerInfo> OnTipDealerSuccess;
  base::Signal<records::GameDealerInfo> OnTipDealerError;  // With why.
  base::Signal<Text, Text> OnChangeDealerSuccess;          // The table, and the cost.
  base::Signal<Text, Text, Text> OnChangeDealerError;
  base::Signal<records::GameChatActionStruct> OnChatActionSuccess;
  base::Signal<records::GameChatActionStruct> OnChatActionError;
  TextEvent OnDealerStoreHashSuccess;
  TextEvent OnDealerStoreHashError;
  base::Signal<records::GameDealerStoreStruct> OnDealerStoreItemsRetrieveSuccess;
  TextEvent OnDealerStoreItemsRetrieveError;
  base::Signal<records::PlayerTableInfo> OnGetLeaderboardFriendInfoSuccess;
  TextEvent OnGetLeaderboardFriendInfoError;
  TextEvent OnThemeStoreHashSuccess;
  TextEvent OnThemeStoreHashError;
  base::Signal<Text, records::VirtualThemeStore> OnThemeStoreItemsSuccess;  // With the hash.
  TextEvent OnThemeStoreItemsError;
  // The theme's index, package address, cost and hash.
  base::Signal<int, MaybeText, MaybeText, MaybeText> OnBuyThemeSuccess;
  TextEvent OnBuyThemeError;
  TextEvent OnGetGiftsHashSuccess;
  base::Signal<> OnGetGiftsHashError;
  base::Signal<records::VirtualGiftsStore, Text> OnGetGiftsItemsSuccess;  // With the hash.
  base::Signal<> OnGetGiftsItemsError;
  base::Signal<std::vector<records::Variation>> OnGetVariationModeSuccess;
  TextEvent OnGetVariationModeError;
  base::Signal<> OnJoinVariationTableSuccess;
  TextEvent OnJoinVariationTableError;
  TextEvent OnSelectVariationSuccess;
  TextEvent OnSelectVariationError;

  // --- Pushes ---

  // The table, who invites, the table's type and boot, and whether the invitation is withdrawn.
  base::Signal<Text, MaybeText, MaybeText, MaybeText, bool> OnFriendInvitationReceived;
  base::Signal<Text, MaybeText> OnLeaderPlayerReceived;  // The table, and its leader.
  base::Signal<records::MoneyDistributionStruct> OnMoneyDistributionReceived;
  base::Signal<records::VonskGamePlayerTurnStruct> OnPlayerTurnReceived;
  base::Signal<records::VonskGameTableInfoStruct> OnTableInformationReceived;
  base::Signal<Text, Text> OnTableLeaveReceived;  // The table, and who left.
  // The table, the seat, and whether the table is being closed.
  base::Signal<Text, records::SeatInfoStruct, bool> OnTableSeatUpdateReceived;
  base::Signal<records::VonskGameResultStruct> OnWinnerReceived;
  base::Signal<> OnBuyGiftError;
  base::Signal<MaybeText> OnBuyGiftSuccess;  // The cost.
  // Who gave, to whom, and the gift's picture.
  base::Signal<MaybeText, MaybeText, int> OnRecvGiftItemSuccess;
  base::Signal<records::VonskGamePlayerTurnStruct> OnPlayerTurnUpdateReceived;
  // The table, the player and the player's chips.
  base::Signal<Text, MaybeText, MaybeText> OnTablePlayerMoneyUpdateReceived;
  base::Signal<records::TournamentInfoStruct> OnTournamentInfoReceived;
  base::Signal<std::vector<records::VonskGameButtonsOrderStruct>> OnGetButtonsIndexReceived;
  base::Signal<records::VonskGameBetInfoStruct> OnPlayerBetReceived;
  // The table, the dealer's seat, the boot and who takes part.
  base::Signal<Text, Text, Text, std::vector<std::string>> OnBootReceived;
  // The table, the player, the cards, the least, step and most bet, and the action offered.
  base::Signal<Text, Text, std::vector<std::string>, int, int, int, records::ShowSideShowState>
      OnCardsSeenReceived;
  base::Signal<Text, Text> OnDistributeCardsReceived;  // The table, and how many cards.
  base::Signal<Text, Text, Text, Text> OnShowReceived;
  base::Signal<Text, Text, Text, bool> OnShowReplyReceived;
  base::Signal<records::VonskGameResultStruct> OnShowResultReceived;
  base::Signal<Text, Text, Text, Text, std::int64_t> OnSideShowReceived;
  base::Signal<Text, Text, Text, bool> OnSideShowReplyReceived;
  base::Signal<records::VonskGameResultStruct> OnSideShowResultReceived;
  base::Signal<records::GameDealerInfo> OnTipDealerReceived;
  base::Signal<records::GameDealerInfo> OnDealerMessageReceived;
  base::Signal<records::GameDealerInfo> OnChangeDealerReceived;
  base::Signal<records::SelectedVariation> OnVariationModeSelectionReceived;
  base::Signal<records::ChooseVariationStruct> OnChooseVariation;
};

}  // namespace session
