// The game's one way to its server: the session, with a method for every request and an event for
// every outcome and push. Jabber's rules on threads hold, and the methods live in facade/.
//
// Once there has been a login, a request raises exactly one of the two events declared below it.
// It fails with the server's text, with a text of its own, or with its time-out text when 30 s pass
// or the connection drops, also when it is asked for after the drop; only the player's own logout
// ends it silently. A time-out also ends the connection. Worlds and levels in a reply are
// unchecked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/signal.h"
#include "records/achievement_info.h"
#include "records/alert.h"
#include "records/asset_bundle_info.h"
#include "records/challenge_info.h"
#include "records/game_stuff.h"
#include "records/guest.h"
#include "records/hints.h"
#include "records/invited_friend_info.h"
#include "records/leaderboard.h"
#include "records/lives.h"
#include "records/player_info_data.h"
#include "records/progress.h"
#include "records/puzzle_info.h"
#include "records/store.h"
#include "requests/challenges/challenged_friends.h"
#include "session/card_table_events.h"
#include "session/jabber.h"

namespace session {

class VonskGameJabber final : public Jabber, public CardTableEvents {
 public:
  using ErrorEvent = base::Signal<std::string>;

  // Requests go to the GameService that `settings` name now.
  explicit VonskGameJabber(const xmpp::XmppClientSettings& settings);
  ~VonskGameJabber() override;

  records::Jid getGameServer() const override { return GAME_SERVER; }

  // --- Community levels and the player's own ---

  void SavePuzzle(records::SavePuzzleInfo level);
  base::Signal<std::string> OnSavePuzzleJabberSuccess;  // The new level id.
  ErrorEvent OnSavePuzzleJabberError;

  // An empty list comes as the error "0 Puzzles".
  void GetPuzzles(records::PuzzleQuery filter);
  base::Signal<records::PuzzleList> OnGetPuzzleSuccess;
  base::Signal<std::string, records::PuzzleType> OnGetPuzzlesError;

  void GetEditorsPuzzles(records::PuzzleQuery filter);
  base::Signal<records::PuzzleList, std::string> OnGetEditorsPuzzleSuccess;  // With the hash.
  ErrorEvent OnGetEditorsPuzzlesError;

  void AddPuzzleToFavourite(std::string puzzle_id);
  base::Signal<bool> OnAddToFavouriteJabberSuccess;
  ErrorEvent OnAddToFavouriteJabberError;

  void RemovePuzzleFromFavourite(std::string puzzle_id);
  base::Signal<bool> OnRemoveFromFavouriteJabberSuccess;
  ErrorEvent OnRemoveFromFavouriteJabberError;

  void UpdatePuzzlePlayCount(std::string puzzle_id);
  base::Signal<bool> OnUpdatePuzzleCountJabberSuccess;
  ErrorEvent OnUpdatePuzzleCountJabberError;

  void UpdatePuzzleSolveInfo(std::string puzzle_id);
  base::Signal<bool> OnUpdatePuzzleSolvedInfoJabberSuccess;
  ErrorEvent OnUpdatePuzzleSolvedInfoJabberError;

  void GetMyLevelsCount();
  base::Signal<records::MyLevelsCountInfo> OnGetMyLevelsCountSuccess;
  ErrorEvent OnGetMyLevelsCountError;

  void SyncCreatedPuzzles(const records::PuzzleList& levels);
  base::Signal<records::PuzzleList> OnSyncCreatedLevelSuccess;  // Those now with an id.
  ErrorEvent OnSyncCreatedLevelError;

  // --- What the server may change without a new build ---

  void GetGameStuff();
  base::Signal<records::GameStuff> OnGameStuffSuccess;
  ErrorEvent OnGameStuffError;

  void GetCurrentLevelSetHash();
  base::Signal<std::string> OnGetCurrentLevelSetHashSuccess;
  ErrorEvent OnGetCurrentLevelSetHashError;

  void GetCurrentLevelSet();
  base::Signal<std::vector<records::DefaultPuzzleInfo>> OnGetCurrentLevelSetSuccess;
  ErrorEvent OnGetCurrentLevelSetError;

  void GetNewAssetBundles();
  base::Signal<std::vector<records::AssetBundleInfo>> OnGetAssetBundlesSuccess;
  ErrorEvent OnGetAssetBundlesError;

  // --- The player's record ---

  void GetCurrentUserInfo(std::string user_id);
  base::Signal<records::PlayerInfoData> OnGetCurrentUserSuccess;
  ErrorEvent OnGetCurrentUserError;

  void UpdateCurrentUserInfo(std::string progress);
  base::Signal<records::RewardsInfo> OnUpdateCurrentUserSuccess;
  ErrorEvent OnUpdateCurrentUserError;

  void GetReward(int world, int level);
  base::Signal<records::RewardsInfo> OnGetRewardSuccess;
  ErrorEvent OnGetRewardError;

  void SendMigrationResponse(records::DataMigrationResponse answer);
  base::Signal<bool> OnMigrationResponseSuccess;
  ErrorEvent OnMigrationResponseError;

  base::Signal<records::ProgressList> OnPlayerProgressReceived;
  base::Signal<std::string> OnMigrationMessageReceived;

  // --- Friends ---

  void getLeaderBoard();
  base::Signal<records::LeaderboardItemInfoList> OnGetLeaderBoardSuccess;
  ErrorEvent OnGetLeaderBoardError;

  void GetPlayerProgressForLevelScreen();
  base::Signal<records::LevelScreenProgressList> OnPlayerProgressForLevelScreenSuccess;
  ErrorEvent OnPlayerProgressForLevelScreenError;

  void SendInvitedFriend(records::InvitedFriendInfo invited);
  base::Signal<records::InvitedFriendInfo> OnInvitedFriendSuccess;
  ErrorEvent OnInvitedFriendError;

  // --- Challenges ---

  // On the main thread, requests::FindChallengedFriends turns the entries into friends.
  void GetAlreadyChallengedFriends(std::string puzzle_id);
  base::Signal<std::vector<requests::ChallengedFriendEntry>> OnChallengedFriendsSuccess;
  ErrorEvent OnChallengedFriendsError;

  // The friends' ids are joined by commas.
  void SendChallenge(std::string user_ids, std::string puzzle_id, int friend_count);
  base::Signal<bool> OnSendChallengeSuccess;
  ErrorEvent OnSendChallengeError;

  // Succeeds with the challenger, the level and the milliseconds left.
  void NotifyChallengeAccepted(std::string challenger_id, std::string puzzle_id);
  base::Signal<std::string, std::string, double> OnAcceptChallengeSuccess;
  ErrorEvent OnAcceptChallengeError;

  void RetryChallenge(std::string challenger_id, std::string puzzle_id);
  base::Signal<bool> OnRetryChallengeSuccess;
  ErrorEvent OnRetryChallengeError;

  void NotifyChallengeCompleted(records::CompletedChallenge outcome);
  base::Signal<records::CompletedChallenge> OnChallengeCompletedNotifierSuccess;
  ErrorEvent OnChallengeCompletedNotifierError;

  // `side` is "SENT" or "RECEIVED", and follows the text of an error.
  void GetChallengedPuzzles(std::string side);
  base::Signal<records::ChallengeList, records::ChallengedPuzzleType> OnGetChallengedPuzzleSuccess;
  base::Signal<std::string, std::string> OnGetChallengedPuzzlesError;

  // `result` is "WIN" or "LOSE", and follows the text of an error.
  void GetChallengeResult(std::string result);
  base::Signal<records::ChallengeList, records::ChallengeResultType> OnGetChallengeResultSuccess;
  base::Signal<std::string, std::string> OnGetChallengeResultError;

  void GetChallengeLogCount();
  base::Signal<records::ChallengeLogCountInfo> OnGetChallengeLogCountSuccess;
  ErrorEvent OnGetChallengeLogCountError;

  void SyncGivenUpChallenges(std::vector<records::CompletedChallenge> given_up);
  base::Signal<std::vector<records::CompletedChallenge>> OnSyncGivenUpChallengesSuccess;
  ErrorEvent OnSyncGivenUpChallengesError;

  base::Signal<std::shared_ptr<records::ChallengeInfo>> OnChallengeReceived;
  base::Signal<std::shared_ptr<records::ChallengeInfo>> OnChallengeResultReceived;

  // --- Achievements and daily challenges ---

  void GetAchievementList();
  base::Signal<records::AchievementList> OnAchievementListSuccess;
  ErrorEvent OnAchievementListError;

  void GetDailyChallenges();
  base::Signal<records::AchievementList> OnDailyChallengesSuccess;
  ErrorEvent OnDailyChallengesError;

  void ClaimAchievement(records::AchievementInfo goal);
  base::Signal<std::string> OnClaimAchievementSuccess;  // Its title.
  ErrorEvent OnClaimAchievementError;

  void ClaimDailyChallenge(records::AchievementInfo goal);
  base::Signal<std::string> OnClaimDailyChallengeSuccess;  // Its title.
  ErrorEvent OnClaimDailyChallengeError;

  base::Signal<records::AchievementInfo> OnAchievementUnlocked;

  // --- The store, and spending gems and hints ---

  void GetStoreInfo();
  base::Signal<records::StoreCatalogue> OnStoreInfoSuccess;
  ErrorEvent OnStoreInfoError;

  void GetHintsList();
  base::Signal<std::vector<records::HintInfo>> OnHintsListSuccess;
  ErrorEvent OnHintsListError;

  void GetLivesList();
  base::Signal<std::vector<records::LivesInfo>> OnLivesListSuccess;
  ErrorEvent OnLivesListError;

  void UseHint(records::HintInfo hint);
  base::Signal<bool> OnUseHintSuccess;
  ErrorEvent OnUseHintError;

  void BuyHint(records::HintInfo offer);
  base::Signal<> OnBuyHintSuccess;
  ErrorEvent OnBuyHintError;

  void BuyLives(records::LivesInfo offer);
  base::Signal<> OnBuyLivesSuccess;
  ErrorEvent OnBuyLivesError;

  void BuyCharacter(records::CharacterInformation character);
  base::Signal<> OnBuyCharacterSuccess;
  ErrorEvent OnBuyCharacterError;

  void UnlockWorld(int world);
  base::Signal<bool> OnUnlockWorldSuccess;
  ErrorEvent OnUnlockWorldError;

  base::Signal<records::PlayerInfoData> OnPlayerUpdateMoneyReceived;

  // --- Lives ---

  void GetAskForLifeFriends();
  base::Signal<std::vector<records::AskForLifeFriend>> OnGetAskForFriendsSuccess;
  ErrorEvent OnGetAskForFriendsError;

  void GetReceivedLivesFromFriends();
  base::Signal<std::vector<records::AskForLifeFriend>> OnGetReceivedLivesFromFriendsSuccess;
  ErrorEvent OnGetReceivedLivesFromFriendsError;

  void GetRequestedLifeFriends();
  base::Signal<std::vector<records::RequestedLifeFriend>> OnGetRequestedLifeFriendsSuccess;
  ErrorEvent OnGetRequestedLifeFriendsError;

  void AskLife(std::string friend_id);
  base::Signal<std::string> OnAskLifeSuccess;  // The friend.
  ErrorEvent OnAskLifeError;

  void GiveLife(std::string friend_id, bool accepted);
  base::Signal<std::string, bool> OnGiveLifeSuccess;  // The friend, and whether accepted.
  ErrorEvent OnGiveLifeError;

  void RedeemLife(records::AskForLifeFriend sender);
  base::Signal<std::string, int> OnRedeemLifeSuccess;  // The friend, and how many.
  ErrorEvent OnRedeemLifeError;

  void SyncLifeState(std::vector<std::string> journal_lines);
  base::Signal<> OnSyncLifeStateSuccess;
  ErrorEvent OnSyncLifeStateError;

  base::Signal<int> OnGetCurrentLivesReceived;

  // --- Alerts ---

  void GetAlerts();
  base::Signal<records::AlertList> OnGetAlertSuccess;
  ErrorEvent OnGetAlertError;

  base::Signal<std::shared_ptr<records::Alert>> OnAlertReceived;

  // --- Card tables; their events are in CardTableEvents ---
  //
  // A table id is the table's bare address. Before the first login these drop the request
  // silently, and the six that say so send nothing at all. Unlike the puzzle game's, a card-table
  // request tells only what its table or the game service says: some tell nothing of a reply
  // without a query or of a time-out, whose end of the connection follows all the same; then
  // OnTableRequestUnanswered tells it. Those that give a text give the request's id, which its
  // outcome carries (CardTableEvents::AnswerId); empty when the request was dropped.

  std::string PlayerInfo(records::Jid tableId, std::string player);
  void InviteFriendToPrivateTable(std::string tableId, std::vector<records::Jid> frndList);
  void CreateVonskGameTable(records::TableData data, std::string platform, std::string version);
  void JoinPublicTable(std::string tableId, std::string platform);
  void JoinTournament(int level, std::string version);
  void getPlayerBetset(std::string tableId, std::string bet);  // Sends nothing.
  std::string LeaveVonskGameTable(std::string tableId);
  // At once, or after the hand `set`.
  std::string PlayerStandupFromTable(std::string tableId, bool now, int set);
  void replyInviteToPrivateTable(std::string tableId, bool accept);
  std::string SelectMySeat(std::string tableId, std::string index);
  void gameSideShowReply(records::ShowReplyData data);      // Sends nothing.
  void gameSideShow(std::string tableId, std::string bet);  // Sends nothing.
  void gameShow(std::string tableId, std::string bet);      // Sends nothing.
  void SeeMyVonskGameCards(std::string tableId);
  void getInvitationList();
  void getTableLevels();
  void getLeaderboardFriendTableInfo(std::string jabberId);
  void getVariationModes(std::string version);
  void joinVariationTable(std::string platform, std::string version);  // Sends nothing.
  void selectVariation(std::string tableId, std::string variation, std::string platform,
                       std::string version);  // Sends nothing.

  // The dealer, the theme and gift stores, and chat at a table.
  void tipDealer(std::string tableId, std::string tipAmount);
  // `index` is decimal text; anything else counts as no dealer in particular.
  void changeDealer(std::string tableId, std::string dealerCost, std::string index);
  std::string setGameChatAction(std::string tableId, std::string playerId, std::string action);
  void getDealerStoreHash();
  void getDealerStoreItems(std::string storeHash);
  void getThemeStoreHash();
  void getThemeStoreItems(std::string themeHash);
  void purchaseTheme(std::string tableId, int index);
  // The gift store is the host's, not the game service's.
  void getGiftsStoreHash();
  void getGiftsStoreItems(std::string giftsHash);
  // A push confirms the purchase; a lost reply leaves the connection open.
  void buyGiftItem(records::SendGiftInfo sendGiftInfo);

 private:
  void InitListeners(xmpp::XmppClient& client) override;

  // Asks the game service. Defined in facade/send.h.
  template <class Builder, class Success, class Error, class... Args>
  void Send(Builder build, Success& success, Error& error, Args... args);
  // Asks a table, or the game service, as the builder's arguments say. In facade/card_table.cpp.
  template <class Builder, class Success, class Error, class... Args>
  void SendToTable(Builder build, Success& success, Error& error, Args... args);
  // The same, giving the request's id.
  template <class Builder, class Success, class Error, class... Args>
  std::string SendToTableNamed(Builder build, Success& success, Error& error, Args... args);

  const records::Jid GAME_SERVER;
};

}  // namespace session
