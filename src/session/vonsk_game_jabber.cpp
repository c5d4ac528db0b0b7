/*
 * Connects the server's pushes to the session's events. For the client it is given, InitListeners
 * spawns the listener tasks and ties their signals to events of this class or of CardTableEvents,
 * so that subscribers deal with the session and not with tasks. The constructor fixes the game
 * service's address, and the destructor shuts the session down while the events still exist.
 */
#include "session/vonsk_game_jabber.h"

#include "requests/alerts/alert_listener_task.h"
#include "requests/card_table/buttons_order_listener_task.h"
#include "requests/card_table/buy_gift_item_response_listener_task.h"
#include "requests/card_table/friend_invitation_listener_task.h"
#include "requests/card_table/leader_player_listener_task.h"
#include "requests/card_table/player_turn_listener_task.h"
#include "requests/card_table/receive_gift_item_listener_task.h"
#include "requests/card_table/result_listener_tasks.h"
#include "requests/card_table/table_information_listener_task.h"
#include "requests/card_table/table_update_listener_task.h"
#include "requests/card_table/tournament_info_listener_task.h"
#include "requests/challenges/challenge_received_listener_task.h"
#include "requests/challenges/challenge_result_listener_task.h"
#include "requests/goals/achievement_unlocked_listener_task.h"
#include "requests/lives/get_current_lives_listener_task.h"
#include "requests/player/data_migration_listener_task.h"
#include "requests/player/player_progress_listener_task.h"
#include "requests/store/player_update_money_listener_task.h"
#include "session/dispatch.h"

namespace session {

// GAME_SERVER is a const member of its own, so changing the settings afterwards does not redirect
// this object's requests.
VonskGameJabber::VonskGameJabber(const xmpp::XmppClientSettings& settings)
    : Jabber(settings), GAME_SERVER(settings.GameService) {}

// The worker raises this class's events, so it has to end before they do.
VonskGameJabber::~VonskGameJabber() { ClearJabber(false); }

// The puzzle game's listeners and the card tables' take turns, in an order that decides which of
// them sees a push first. Each game's requests are files in facade/.
void VonskGameJabber::InitListeners(xmpp::XmppClient& client) {
  // Runs first, so whatever the base class registers comes ahead of the game's listeners.
  Jabber::InitListeners(client);
  Listen<requests::FriendInvitationListenerTask>(client, OnFriendInvitationReceived);
  Listen<requests::LeaderPlayerListenerTask>(client, OnLeaderPlayerReceived);
  Listen<requests::MoneyDistributionListenerTask>(client, OnMoneyDistributionReceived);
  Listen<requests::PlayerTurnListenerTask>(client, OnPlayerTurnReceived);
  // This event belongs to this class and not to CardTableEvents, yet its listener stands among
  // those of the tables; grouping it with the others would change the order.
  Listen<requests::PlayerUpdateMoneyListenerTask>(client, OnPlayerUpdateMoneyReceived);
  Listen<requests::TableInformationListenerTask>(client, OnTableInformationReceived);
  // Wired by hand, since this one task has two events while Listen is given a single one. Both
  // relays are in place before Start, so no push can be raised before they are connected.
  auto& seats = client.Spawn<requests::TableUpdateListenerTask>();
  Relay(seats.OnTableLeaveReceived, OnTableLeaveReceived);
  Relay(seats.OnTableSeatUpdateReceived, OnTableSeatUpdateReceived);
  seats.Start();
  Listen<requests::ChallengeReceivedListenerTask>(client, OnChallengeReceived);
  Listen<requests::ChallengeResultListenerTask>(client, OnChallengeResultReceived);
  Listen<requests::PlayerProgressListenerTask>(client, OnPlayerProgressReceived);
  Listen<requests::AlertListenerTask>(client, OnAlertReceived);
  Listen<requests::DataMigrationListenerTask>(client, OnMigrationMessageReceived);
  Listen<requests::VonskGameWinnerListenerTask>(client, OnWinnerReceived);
  // Two events again: news of a gift purchase ends in OnBuyGiftError or OnBuyGiftSuccess. The
  // success of buyGiftItem is told here, because a push confirms the purchase.
  auto& bought = client.Spawn<requests::BuyGiftItemResponseListenerTask>();
  Relay(bought.OnBuyGiftError, OnBuyGiftError);
  Relay(bought.OnReceived, OnBuyGiftSuccess);
  bought.Start();
  Listen<requests::ReceiveGiftItemListenerTask>(client, OnRecvGiftItemSuccess);
  Listen<requests::PlayerTurnUpdateListenerTask>(client, OnPlayerTurnUpdateReceived);
  Listen<requests::TablePlayerMoneyUpdateListenerTask>(client, OnTablePlayerMoneyUpdateReceived);
  Listen<requests::TournamentInfoListenerTask>(client, OnTournamentInfoReceived);
  Listen<requests::ButtonsOrderListenerTask>(client, OnGetButtonsIndexReceived);
  Listen<requests::AchievementUnlockedListenerTask>(client, OnAchievementUnlocked);
  Listen<requests::GetCurrentLivesListenerTask>(client, OnGetCurrentLivesReceived);
}

}  // namespace session
