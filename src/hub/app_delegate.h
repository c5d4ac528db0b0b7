// The table hub: between the hub's card-table results and the model of the one open table. Every
// table message is checked against the open table's id, and one that passes becomes an event of
// the model: a reply to the model's own request goes to the head of its queue, a push to the tail.
// A created table or a table snapshot builds the model and shows the table; a closing seat update
// hides it. The table's views send their requests through here, and hear from the model through
// the events below. The hub makes a new one at each of its start-up runs. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/signal.h"
#include "hub/table/table_records.h"
#include "records/card_table/gifts.h"
#include "records/card_table/lobby.h"
#include "records/card_table/players.h"
#include "records/card_table/results.h"
#include "records/card_table/table.h"
#include "records/jid.h"
#include "records/promotional_game.h"
#include "state/app_delegate.h"

namespace hub {

class VonskDemoGame;

class AppDelegate : public state::AppDelegate {
 public:
  // --- Table messages, for the model ---
  //
  // An answer comes with the id of the request it answers (`request`), and reaches only the
  // table that asked; one that comes without an id answers no request of the table's own.

  void OnSelectDesiredSeatSuccess(const std::string& table_id, const std::string& index,
                                  const std::string& request = {});
  void OnSelectDesiredSeatError(const std::string& table_id, const std::string& index,
                                const std::string& error, const std::string& request = {});
  void onPlayerImage(const std::string& friend_id, const records::ImageBytes& image,
                     const std::string& file_name);
  void OnTableSeatUpdateReceived(const std::string& table_id, const records::SeatInfoStruct& seat,
                                 bool killtable);
  void OnPlayerTurnReceived(const records::VonskGamePlayerTurnStruct& turn);
  void OnPlayerTurnUpdateReceived(const records::VonskGamePlayerTurnStruct& turn);
  void OnTableLeaveReceived(const std::string& table_id, const std::string& player);
  // Then accepts the invitation of the table that waits to be joined, if one does.
  void OnPlayerLeaveTableSuccess(const std::string& table_id, const std::string& request = {});
  void OnPlayerLeaveTableError(const std::string& table_id, const std::string& request = {});
  void OnPlayerStandUpFromTableSuccess(const std::string& table_id, bool now,
                                       const std::string& request = {});
  void OnPlayerStandUpFromTableError(const std::string& table_id, const std::string& request = {});
  void OnLeaderPlayerReceived(const std::string& table_id, const std::string& player);
  void OnWinnerReceived(const records::VonskGameResultStruct& result);
  void OnGetPlayerInfoSuccess(const records::GetPlayerInfoTaskData& info,
                              const std::string& request = {});
  void OnGetPlayerInfoError(const std::optional<records::Jid>& table_id, const std::string& player,
                            const std::string& request = {});
  void OnBuyGiftItemError(int value);
  void OnBuyGiftItemSuccess(int value);
  void onGameChatActionSetSuccess(const records::GameChatActionStruct& action,
                                  const std::string& request = {});
  void onGameChatActionSetError(const records::GameChatActionStruct& action,
                                const std::string& request = {});
  // The request of that id has ended with no answer (a reply that told nothing, a time-out, a
  // drop): the table that asked it waits for it no longer.
  void OnTableRequestUnanswered(const std::string& request);
  void handleTablePlayerMoneyUpdateReceived(const std::string& table_id,
                                            const std::string& player_id, const std::string& money);
  void onSelectVariationSuccess(const std::string& table_id);
  // The connection has closed: the model stops waiting for its request.
  void OnConnectionClosed();
  // A login has been made: what the player asked of tables left meanwhile goes to them, and the
  // model sends what waited for it.
  void OnConnectionOpened();

  // --- Opening and closing a table, and invitations ---

  void onCreateTableSuccess(const records::TableData& table);
  // Whichever table it describes, it replaces the open one.
  void OnTableInformationReceived(const records::VonskGameTableInfoStruct& snapshot);
  void showVonskGameTable();
  void hideVonskGameTable(const std::string& message);
  // The table to join once the open one has been left.
  void setToJoinTableId(const records::Jid& table);
  const std::optional<records::Jid>& ToJoinTableId() const { return toJoinTableId_; }
  void onInvitationChanged(const records::Jid& removed_table);

  const std::optional<std::vector<records::VonskGameLevelStruct>>& getLevels() const {
    return levels_;
  }
  void OnGetVonskGameLevelsListSuccess(const std::vector<records::VonskGameLevelStruct>& levels);
  void OnGetVonskGameLevelsListError(const std::string& error);
  // The first level of that boot; throws for a level whose boot is no number.
  std::optional<records::VonskGameLevelStruct> getVonskGameLevelInfoFromBootAmount(int boot) const;
  void onPromotionalGamesList(const std::vector<records::PromotionalGame>& games);
  void onPromotionalGamesListError(const std::string&) {}
  const std::optional<std::vector<records::PromotionalGame>>& getGames() const { return games_; }
  void showOtherGamePromotionsDialog();

  // --- The views' table actions, for the open table ---

  // Whether the id is the open table's. Logs why not.
  bool matchTableId(const std::optional<std::string>& table_id) const;
  void leaveTable(const std::string& table_id);
  void standUpFromTable(const std::string& table_id, bool now, int set);
  void signalGetPlayerInfo(const std::string& table_id, const std::string& player);
  void setBet(const std::string& table_id, int value);
  void show(const std::string& table_id, int value);
  void selectDesiredSeat(const std::string& table_id, int index);
  // An empty id stands for the open table.
  void seeCards(const std::string& table_id);
  void setGameChatAction(const records::Jid& table_id, const std::string& player,
                         const std::string& action);
  std::shared_ptr<VonskGamePlayer> getGamePlayerAtIndex(int seat, bool me) const;
  void signalDeclaring(const std::string& table_id, const std::string& card);
  void sendDeclareCards(const std::string& table_id, const std::string& houses);
  void startGame(const std::string& table_id);

  // --- From the model to the views ---

  void updateUIOnNetworkEvent(const VonskGameAnimations& step) {
    FireOnUpdateUIOnNetworkEvent(step);
  }
  void fastUpdateUIOnNetworkEvent(const VonskGameAnimations& step) {
    FireOnFastUpdateUIOnNetworkEvent(step);
  }
  void showNotification(const std::string& text, bool auto_hide);
  void showGetChipsAlertWithMessage(const std::string& message);
  void syncVonskGameTable(const std::string& message) { FireOnSyncVonskGameTable(message); }
  void updatePlayerInfoDialog(const records::GetPlayerInfoTaskData& info);
  void playSoundEffect(int tag);
  // While the game runs in the background: a notice of the table's message.
  void showActionBarNotification(const std::string& table_id, const std::string& message,
                                 const records::ImageBytes& image);

  void FireOnUpdateUIOnNetworkEvent(const VonskGameAnimations& step);
  void FireOnFastUpdateUIOnNetworkEvent(const VonskGameAnimations& step);
  void FireOnSyncVonskGameTable(const std::string& message);
  void FireOnUpdateChatTable(const records::GameMessageStruct& message);

  // --- Money and levels, for the views ---

  // Without a sign: a loss shows as much as a win.
  static std::string getChipsInFormat(std::int64_t chips);
  void setMoney(std::int64_t money);
  // The chips at my seat on a tournament table, else the player's gems.
  std::int64_t getMoney() const;
  // Throws for a text that is no number.
  void setMyLevel(const std::optional<std::string>& level);
  std::string getMyLevel() const;
  void buyGiftItemSuccess(std::int64_t gift_cost);
  void onPurchaseThemeSuccess(std::int64_t theme_cost);

  // --- Kept for the views and the hub; they do nothing ---

  void OnInviteFriendsToPrivateTableError() {}
  void OnInviteFriendsToPrivateTableSuccess() {}
  void OnGetInvitationListError() {}
  void OnGetLeaderBoardError() {}
  void OnGetGiftStoreHashError();
  void OnGetGiftStoreHashSuccess() {}
  void OnGetGiftStoreItemsError() {}
  void OnDistributeCardsReceived() {}
  void OnPlayerBetReceived() {}
  void OnPlayerBetSetError() {}
  void OnPlayerBetSetSuccess() {}
  void OnSeeMyCardsError() {}
  void OnSeeMyCardsSuccess() {}
  void OnBootReceived(const records::BootInfo&) {}
  void OnCardsSeenReceived() {}
  void OnSideShowReceived() {}
  void OnSideShowReplyReceived() {}
  void OnSideShowResultReceived() {}
  void OnSideShowReplyError() {}
  void OnSideShowReplySuccess() {}
  void sideShowReply() {}
  void OnSideShowError() {}
  void OnSideShowSuccess() {}
  void sideShow() {}
  void OnShowReceived() {}
  void OnShowError() {}
  void OnShowSuccess() {}
  void onTournamentInfoReceived(const records::TournamentInfoStruct&) {}
  void OnChangeDealerError() {}
  void OnChangeDealerSuccess() {}
  void OnChangeDealerReceived() {}
  void OnTipDealerSuccess() {}
  void OnTipDealerError() {}
  void OnTipDealerReceived() {}
  void tipDealer() {}
  void OnDealerMessageReceived() {}
  void startGame(const records::Jid&) {}
  void onDistributeReceivedGift(const records::RecvGiftInfo&) {}
  void changeDealer() {}
  void onSelectVariationError() {}
  void onSelectedVariationRecieved() {}
  void onChooseVariationRecieved() {}
  void selectVariation() {}

  // --- Events, for the views ---

  base::Signal<> OnInvitationChanged;
  base::Signal<std::string, bool> OnShowNotification;  // The text, and whether it hides itself.
  base::Signal<> OnRetrievingTable;
  base::Signal<> OnShowGameTable;
  base::Signal<std::string> OnHideGameTable;
  base::Signal<> OnSetSitting;
  base::Signal<VonskGameAnimations> OnUpdateUIOnNetworkEvent;
  base::Signal<VonskGameAnimations> OnFastUpdateUIOnNetworkEvent;
  base::Signal<std::string> OnShowGetChipsAlertWithMessage;
  base::Signal<std::string> OnSyncVonskGameTable;
  base::Signal<int> OnPlaySoundEffect;
  base::Signal<records::GetPlayerInfoTaskData> OnUpdatePlayerInfoDialog;
  base::Signal<records::GameMessageStruct> OnUpdateChatTable;
  base::Signal<> OnShowOtherGamePromotionsDialog;
  base::Signal<records::GetPlayerInfoTaskData> OnPlayerInfoSuccess;
  base::Signal<std::string> OnPlayerInfoError;  // The player asked about.

 private:
  // The open table's model, when the id is its own.
  std::shared_ptr<VonskDemoGame> Matching(const std::optional<std::string>& table_id) const;
  // The open table's model, for the answer to the request of that kind and id; none when the
  // answer is to what a table that has gone asked, which goes to no table, or when the open table
  // waits for another request of that kind.
  std::shared_ptr<VonskDemoGame> Answered(const std::optional<std::string>& table_id,
                                          OutgoingNetworkEventForGame kind,
                                          const std::string& request);
  // Shows the table that has just been opened in place of the one before, if any.
  void Replace(const std::shared_ptr<VonskDemoGame>& before,
               const std::shared_ptr<VonskDemoGame>& now);
  // The answers that a table which has gone is still to have, by the ids of their requests.
  void AwaitForGoneTable(const std::string& table_id, const std::vector<std::string>& requests);

  std::optional<std::vector<records::VonskGameLevelStruct>> levels_;
  std::optional<records::Jid> toJoinTableId_;
  std::optional<std::vector<records::PromotionalGame>> games_;
  // Leaves and stand-ups of tables hidden with no connection, by table, oldest first.
  std::vector<std::pair<std::string, OutgoingNetworkEvent>> owedToLeftTables_;
  // The requests of tables that have gone whose answers are on their way: the table, by the
  // request's id. Each goes once its answer, or word that none will come, has; all go with the
  // connection that carried them.
  std::unordered_map<std::string, std::string> answersOfGoneTables_;
};

}  // namespace hub
