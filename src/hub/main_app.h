// The hub: the one object through which the game talks to its server. It owns the connection, the
// signed-in player and what the server has sent in this run.
//
// A request returns at once. Its answer comes on a later frame, as the success or the error event
// listed beside it; an error carries the server's text or "Timeout". Everything here is for the
// main thread, unless it says otherwise.
//
//   void HintPanel::OnEnable() { Listen(hub::Hub().OnUseHintSuccess, &HintPanel::ShowSolution); }
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/ordered_map.h"
#include "base/signal.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "records/achievement_info.h"
#include "records/admin_msg_data.h"
#include "records/alert.h"
#include "records/asset_bundle_info.h"
#include "records/card_table/dealer.h"
#include "records/card_table/gifts.h"
#include "records/card_table/lobby.h"
#include "records/card_table/players.h"
#include "records/card_table/results.h"
#include "records/card_table/table.h"
#include "records/card_table/themes.h"
#include "records/challenge_info.h"
#include "records/chat.h"
#include "records/current_user.h"
#include "records/game_stuff.h"
#include "records/invited_friend_info.h"
#include "records/player_info_data.h"
#include "records/store.h"
#include "state/friend_store.h"
#include "state/puzzle_store.h"

namespace session {
class VonskGameJabber;
}

namespace xmpp {
enum class XmppState;
}

namespace hub {

class AppDelegate;

class MainApp : public engine::Component {
 public:
  using ErrorEvent = base::Signal<std::string>;

  // Empty until the hub is created; it then stays for the whole run.
  static inline engine::Handle<MainApp> m_mainApp;

  MainApp();
  ~MainApp() override;

  // --- Running (main_app.cpp) ---

  // Starts afresh: empties the stores, the lists and the callback queue, but keeps the connection.
  void Init();
  // Handles the oldest network result, if one is waiting.
  void DispatchNextEvent();
  // From any thread: `handler` runs on the main thread, after every result queued before it.
  void BeginInvoke(std::function<void()> handler);
  // The session's facade, for the developer's tools that drive it themselves.
  session::VonskGameJabber& Facade();
  // Whether more will happen with no time passing: a login or logout, a request or a download is
  // under way, or a result waits in the queue.
  bool IsBusy();
  // From any thread: tells the player that the game cannot go on, and quits 5 s later.
  void HandleExceptionOnThread(const std::string& description);
  void QuitApp();

  bool IsApplicationRunningInBackground = false;
  base::WallTime FirstAppLaunchDateTime;

  // --- Signing in and out (login.cpp) ---

  // Logs in with the stored guest id, unless a session is open or opening. The name and the
  // picture go on the guest's profile card.
  void doLoginAsGuest(std::string name, std::string picture_file);
  void doLoginAsGuest();
  void DoLoginAsGoogle();
  void DoLoginAsFacebook();
  void SetLoggingInAsFacebook();
  // Connects with the credentials last set. Does nothing without a network.
  void DoLogin();
  // Plays on as the saved player, or as this device's guest, without the server.
  void OfflineLoggedIn();
  // True ends the session; false only drops the connection, and a retry follows.
  void DoLogout(bool actual_logout);
  // "true" or "false". The hub follows the platform's reports by itself.
  void OnNetworkChange(std::string_view available);
  // After the account has signed in elsewhere: forgets the player and returns to the login panel.
  void ResetUser();
  // Leaves the login panel for the world map, if that is where the menu stands.
  void ChangeScene();
  void ShowLoginPage();
  void ShowMainPage();
  void SetPushToken();
  void ChangePushNotificationSetting(bool on);
  // Takes effect at the next connect.
  void SetServer(const std::string& host, std::uint16_t port);
  void ShowServer();
  void StartSinglePing();
  void setIsWaitingForNetwork(bool waiting);

  xmpp::XmppState GetJabberState() const;
  bool IsLoggedIn() const;
  // Also true between two attempts of a guest.
  bool IsLoggingIn() const;
  bool isLoggedOut() const;
  bool IsRetryingLogin() const;
  // The session's address, while it is open.
  std::optional<records::Jid> MyId() const;
  bool IsMyId(const std::optional<records::Jid>& jid) const;

  // From the end of the requests that follow a login until the next logout.
  bool isUserLoggedIn = false;

  base::Signal<> OnLoginSuccess;  // Online logins only.
  base::Signal<> OnUserLogout;
  base::Signal<> OnOpenSceneSuccess;  // By ChangeScene, so after any login.
  base::Signal<xmpp::XmppState> OnJabberStateChange;
  base::Signal<bool> OnNetworkStateChange;
  base::Signal<> OnInMaintainanceMode;
  // Nothing raises these three.
  base::Signal<> OnLoginError;
  base::Signal<> OnShowMainActivity;
  base::Signal<> OnShowLoginActivity;

  // --- The player and the game settings (player.cpp) ---

  // Null before the first login, and a new record after every login, online or offline.
  const std::shared_ptr<records::CurrentUser>& CurrentUser() const { return m_currentUser; }
  void SetCurrentUser(std::shared_ptr<records::CurrentUser> user);
  base::Signal<std::string_view> PropertyChanged;  // With "CurrentUser".

  // No player, or one without an address, counts as a guest.
  bool isGuestLoggedIn() const;
  bool IsGoogleLoggedIn() const;
  bool IsFacebookLoggedIn() const;
  // Saves what an offline start needs.
  void SerializeAndSaveCurrentUser();

  void GetGameStuff();
  base::Signal<records::GameStuff> OnGameStuffSuccess;  // AppData holds the settings by then.
  ErrorEvent OnGameStuffError;

  // Anyone's counters, by user id or address.
  void GetCurrentUserInfo(const std::string& user_id);
  base::Signal<records::PlayerInfoData> OnGetCurrentUserSuccess;
  ErrorEvent OnGetCurrentUserError;

  // `progress` is made by records::ProgressRecord.
  void UpdateCurrentUserInfo(const std::string& progress);
  base::Signal<records::RewardsInfo> OnUpdateCurrentUserSuccess;
  ErrorEvent OnUpdateCurrentUserError;

  // Answers the server's question whether the guest's data should move to this account.
  void SendResponseToServer(bool migrate);

  // --- Levels that players make (levels.cpp) ---

  state::PuzzleStore PuzzleStore;

  void SavePuzzle(int world, const std::string& question, const std::string& solution);
  base::Signal<std::string> OnSavePuzzleSuccess;  // The new level's id.
  ErrorEvent OnSavePuzzleError;

  // The list is in PuzzleStore when the event of its type is raised.
  void GetPuzzles(const records::PuzzleQuery& query);
  base::Signal<> OnGetPuzzlesCreatedSuccess;
  base::Signal<> OnGetPuzzlesFavouriteSuccess;
  base::Signal<> OnGetPuzzlesByFriendsSuccess;
  base::Signal<> OnTopRatedPuzzlesSuccess;
  base::Signal<> OnNewCommunityLevesSuccess;
  base::Signal<records::PuzzleList> OnGetPuzzlesSuccess;  // Nothing raises it.
  base::Signal<std::string, records::PuzzleType> OnGetPuzzlesError;

  void AddPuzzleToFavourite(const std::string& puzzle_id);
  base::Signal<bool> OnAddPuzzleToFavouriteSuccess;
  ErrorEvent OnAddPuzzleToFavouriteError;

  void RemovePuzzleFromFavourite(const std::string& puzzle_id);
  base::Signal<bool> OnRemovePuzzleFromFavouriteSuccess;
  ErrorEvent OnRemovePuzzleFromFavouriteError;

  void UpdatePuzzlePlayCount(const std::string& puzzle_id);
  base::Signal<bool> OnUpdatePuzzleCountSuccess;
  ErrorEvent OnUpdatePuzzleCountError;

  void UpdatePuzzleSolveInfo(const std::string& puzzle_id);
  base::Signal<bool> OnUpdatePuzzleSolvedInfoSuccess;
  ErrorEvent OnUpdatePuzzleSolvedInfoError;

  void GetMyLevelsCount();
  base::Signal<records::MyLevelsCountInfo> OnGetMyLevelsCountSuccess;
  ErrorEvent OnGetMyLevelsCountError;

  // Each uploads levels made offline, and does nothing while offline: those of the database (which
  // also join PuzzleStore), those of PuzzleStore, or the given ones.
  void SyncSavedCreatedPuzzles();
  void SyncPuzzles();
  void SyncPuzzles(const records::PuzzleList& puzzles);
  base::Signal<records::PuzzleList> OnSyncCreatedLevelSuccess;
  ErrorEvent OnSyncCreatedLevelError;

  // --- The worlds' own levels (level_set.cpp) ---

  // One list a world, played after that world's own levels. They are taken once in a run.
  std::vector<records::PuzzleList> editorsChoicePuzzles;
  std::string EditorsChoiceHash;

  void GetEditorsPuzzles(const records::PuzzleQuery& query);
  base::Signal<> OnGetEditorsPuzzlesSuccess;  // Only when levels were not taken before.
  ErrorEvent OnGetEditorsPuzzlesError;
  void LoadSavedEditorsPuzzles();

  void GetCurrentLevelSetHash();
  base::Signal<std::string> OnCurrentLevelSetHashSuccess;
  ErrorEvent OnCurrentLevelSetHashError;

  void GetCurrentLevelSet();
  base::Signal<std::vector<records::DefaultPuzzleInfo>> OnCurrentLevelSetSuccess;
  ErrorEvent OnCurrentLevelSetError;
  // Lays the saved level set over the built-in one, or asks for it when the file is missing.
  void UpdateLocalPuzzles();

  void GetNewAssetBundles();
  base::Signal<std::vector<records::AssetBundleInfo>> OnGetAssetBundlesSuccess;
  ErrorEvent OnGetAssetBundlesError;

  // The file's MD5, or an empty text when it cannot be read.
  static std::string GetFileHash(const std::string& path);
  static void SetCurrentLevelFileModifiedHash(const std::string& path);
  static bool NotModified(const std::string& path);

  // --- Progress (progress.cpp) ---

  // Counts from 0, and is one past the last world once that is won.
  int HighestUnlockedWorld = 0;
  base::Signal<> OnPlayerProgressReceived;  // The server's progress has been merged.
  engine::Routine FetchSavedUserProgress();

  // Pays gems for a world. The hub itself tells the player of a failure.
  void UnlockWorld(int world);
  void UnlockNextWorld();
  base::Signal<> OnUnlockWorld;
  // Nothing raises these two.
  base::Signal<bool> OnUnlockWorldSuccess;
  ErrorEvent OnUnlockWorldError;
  // The answer to "Not Enough Gems": yes opens the gem store.
  static void BuyOptionCallback(bool buy);

  // Fills PlayerProgressForLevelScreen: who stands where on the map, by world and then by level.
  void GetPlayerProgressForLevelScreen();
  base::OrderedMap<int, base::OrderedMap<int, records::LevelScreenProgressList>>
      PlayerProgressForLevelScreen;

  // --- Challenges (challenges.cpp) ---

  // Not finished yet. Each has at least one challenger, and the first is its sender.
  records::ChallengeList ReceivedChallengeList;
  // The one being played; the screens set it.
  std::shared_ptr<records::ChallengeInfo> currentChallengeInfo;
  base::Signal<std::shared_ptr<records::ChallengeInfo>> OnNewChallengeReceived;
  base::Signal<std::shared_ptr<records::ChallengeInfo>> OnChallengeResultReceived;
  void ClearReceivedChallengeList() { ReceivedChallengeList.clear(); }
  void SetLocalNotificationForReceivedChallenges();

  // `user_ids` are joined by ",".
  void SendChallenge(const std::string& user_ids, const std::string& puzzle_id, int count);
  base::Signal<bool> OnSendChallengeSuccess;
  ErrorEvent OnSendChallengeError;

  void NotifyChallengeAccepted(const std::string& challenger_id, const std::string& puzzle_id);
  base::Signal<std::string, std::string> OnAcceptChallengeSuccess;  // The same two ids.
  ErrorEvent OnAcceptChallengeError;

  void RetryChallenge(const std::string& challenger_id, const std::string& puzzle_id);
  base::Signal<bool> OnRetryChallengeSuccess;
  ErrorEvent OnRetryChallengeError;

  void NotifyChallengeCompleted(const records::CompletedChallenge& outcome);
  base::Signal<records::CompletedChallenge> OnChallengeCompletedNotifySuccess;
  ErrorEvent OnChallengeCompletedNotifyError;

  // Drops a challenge that was given up offline.
  void UpdateReceivedChallengeCounter(const records::CompletedChallenge& outcome);
  base::Signal<> OnReceivedChallengesCountChange;

  // Uploads the stored give-ups, if any, and then asks for the received challenges.
  void SyncGivenUpChallenges();
  base::Signal<std::vector<records::CompletedChallenge>> OnSyncGivenUpChallengesSuccess;
  ErrorEvent OnSyncGivenUpChallengesError;

  void GetAlreadyChallengedFriends(const std::string& puzzle_id);
  base::Signal<> OnChallengedFriendsSuccess;
  ErrorEvent OnChallengedFriendsError;
  std::vector<std::shared_ptr<records::ChallengedFriend>> ChallengedFriendsList;
  bool isChallengedFriend(const records::Friend& person) const;
  std::optional<std::string> GetchallengedFriendStatus(const records::Friend& person) const;

  void GetChallengedPuzzles(records::ChallengedPuzzleType type);
  base::Signal<records::ChallengeList> OnGetSentChallengesSuccess;
  base::Signal<records::ChallengeList> OnGetReceiveChallengesSuccess;
  ErrorEvent OnGetSentChallengesError;
  ErrorEvent OnGetReceivedChallengesError;

  void GetChallengeResult(records::ChallengeResultType type);
  base::Signal<records::ChallengeList> OnWonChallengesResultSuccess;
  base::Signal<records::ChallengeList> OnLostChallengesResultSuccess;
  ErrorEvent OnWonChallengeResultError;
  ErrorEvent OnLostChallengeResultError;

  void GetChallengeLogCount();
  base::Signal<records::ChallengeLogCountInfo> OnGetChallengeLogCountSuccess;
  ErrorEvent OnGetChallengeLogCountError;

  // --- Gems and what they buy (economy.cpp) ---

  // No answer below changes a balance: only this push does, once it is applied to CurrentUser.
  base::Signal<> FireOnPlayerUpdateMoneyReceived;
  records::PlayerInfoData TournamentInfoData;  // The last such push.
  base::Signal<bool> OnTournamentEnableChange;

  records::InAppStore Store;
  void GetStoreInfo();
  base::Signal<records::StoreCatalogue> OnStoreInfoSuccess;
  ErrorEvent OnStoreInfoError;

  void UseHint(const records::HintInfo& hint);
  base::Signal<bool> OnUseHintSuccess;
  ErrorEvent OnUseHintError;

  void BuyHint(const records::HintInfo& offer);
  base::Signal<> OnBuyHintSuccess;
  ErrorEvent OnBuyHintError;

  void BuyLives(const records::LivesInfo& offer);
  base::Signal<> OnBuyLivesSuccess;
  ErrorEvent OnBuyLivesError;

  void BuyCharacter(const records::CharacterInformation& character);
  base::Signal<> OnBuyCharacterSuccess;
  ErrorEvent OnBuyCharacterError;

  void GetLivesList();
  base::Signal<std::vector<records::LivesInfo>> OnLivesListSuccess;
  ErrorEvent OnLivesListError;

  void GetHintsList();
  base::Signal<std::vector<records::HintInfo>> OnHintsListSuccess;
  ErrorEvent OnHintsListError;

  // --- Lives (lives.cpp) ---

  base::Signal<int> OnCurrentLivesSuccess;  // The server's count, pushed.

  void SyncLifeState(const std::vector<std::string>& journal);
  base::Signal<> OnSyncLifeStateSuccess;
  ErrorEvent OnSyncLifeStateError;

  void GetAskForLifeFriends();
  base::Signal<std::vector<records::AskForLifeFriend>> OnGetAskForLifeFriendsSuccess;
  ErrorEvent OnGetAskForLifeFriendsError;

  void AskLife(const std::string& friend_id);
  base::Signal<std::string> OnAskLifeSuccess;  // The friend's id.
  ErrorEvent OnAskLifeError;

  void GetReceivedLivesFromFriends();
  base::Signal<std::vector<records::AskForLifeFriend>> OnGetReceivedLivesFromFriendsSuccess;
  ErrorEvent OnGetReceivedLivesFromFriendsError;

  void RedeemLife(const records::AskForLifeFriend& sender);
  base::Signal<std::string, int> OnRedeemLifeSuccess;  // The friend's id, and how many.
  ErrorEvent OnRedeemLifeError;

  // Friends who have asked the player for a life and had no answer yet.
  std::vector<records::RequestedLifeFriend> RequestLifeFriends;
  void GetRequestedLifeFriends();
  base::Signal<std::vector<records::RequestedLifeFriend>> OnGetRequestedLifeFriendsSuccess;
  ErrorEvent OnGetRequestedLifeFriendsError;

  void GiveLife(const std::string& user_id, bool accepted);
  base::Signal<std::string, bool> OnGiveLifeSuccess;
  ErrorEvent OnGiveLifeError;

  // --- Friends (friends.cpp) ---

  // Emptied at every logout and by every leaderboard reply.
  state::FriendStore FriendStore;
  base::Signal<> OnFriendListRetrieved;
  bool IsUserMeOrMyFriend(std::string_view jid) const;

  // Within 30 minutes of the last reply it answers from FriendStore, inside the call.
  void getLeaderBoard();
  base::Signal<records::FriendList> OnLeaderBoardSuccess;
  ErrorEvent OnLeaderBoardError;
  // Where a friend sits at a card table.
  base::Signal<records::PlayerTableInfo> OnLeaderBoardPlayerInfoRetrieved;

  void SendInvitedFriend(const records::InvitedFriendInfo& invitation);
  base::Signal<records::InvitedFriendInfo> OnInvitedFriendSuccess;
  ErrorEvent OnInvitedFriendError;

  // --- Pictures (pictures.cpp) ---

  void SetGuestUserVCardInfo();
  // Gives a marker of the level map its picture, at once or after a download.
  void DownloadPlayerPic(const std::shared_ptr<records::LevelScreenPlayerProgress>& player);
  // Asks for the friend's picture until there is one, and gives it to `player`.
  engine::Routine downloadFacebookPic(std::shared_ptr<records::Friend> owner,
                                      std::shared_ptr<records::LevelScreenPlayerProgress> player);
  // Caches a friend's picture on disk, if it waits for that, once a screen has shown it.
  static void PictureShown(const records::Friend& person);
  // The cached picture of an address's node; null when there is none.
  static records::ImageBytes GetPlayerVCard(std::string_view owner_id);
  static bool IsAvatarImageTimeExpires(std::string_view owner_id);
  static std::string ExtractFileName(std::string_view link);

  // --- Goals, alerts and rewards (goals.cpp, alerts.cpp) ---

  records::AchievementList Achievements;
  void GetAchievementsList();
  base::Signal<records::AchievementList> OnAchievementListSuccess;
  ErrorEvent OnAchievementListError;

  // The hub itself shows a toast for either answer.
  void ClaimAchievement(const records::AchievementInfo& goal);
  base::Signal<std::string> OnClaimAchievementSuccess;  // The goal's title.
  ErrorEvent OnClaimAchievementError;

  void GetDailyChallenges();
  base::Signal<records::AchievementList> OnDailyChallengesSuccess;
  ErrorEvent OnDailyChallengesError;

  void ClaimDailyChallenge(const records::AchievementInfo& goal);
  base::Signal<std::string> OnClaimDailyChallengeSuccess;  // The goal's title.
  ErrorEvent OnClaimDailyChallengeError;

  void GetReward(int world, int level);
  base::Signal<records::RewardsInfo> OnGetRewardSuccess;
  ErrorEvent OnGetRewardError;

  records::AlertList AvailableAlerts;
  void GetAlerts();
  base::Signal<records::AlertList> OnGetAlertSuccess;
  ErrorEvent OnGetAlertError;
  // The alert as pushed. AvailableAlerts already holds a copy, or has added up its lives.
  base::Signal<std::shared_ptr<records::Alert>> OnAlertReceived;

  // Whom an alert is about: the friend of that id, or else somebody known only by what the alert
  // says, as when the friend list was too large to read. Null for a plain message.
  std::shared_ptr<records::Friend> AlertSender(const records::Alert& alert);
  // The friend of that id, or else somebody known only by the name that an alert gave and by the
  // card of that id, as when the friend list was too large to read. Null for no id.
  std::shared_ptr<records::Friend> SenderOf(const std::string& id);
  // Whether the friend list of this login was refused for its size, so that a player whom the
  // friend store lacks may still be a friend.
  bool FriendListCutShort() const;

  // Marks the challenge results as seen, or else the challenges in progress, or else nothing.
  void MarkAlertsSeen(bool from_result_screen, bool from_sent_challenge_screen);
  base::Signal<> OnMarkAlertsSeen;

  // --- The card table (card_table.cpp) ---
  //
  // Each request goes to the session as it stands; its answer reaches the table hub, or one of the
  // events below. The requests that the session does not carry are dropped there. Those that the
  // open table waits for give the request's id, which their answer carries to the table hub.

  void GetActiveTables();
  void RejoinTable(const records::Jid& table_id, bool join);
  void CreateVonskGameTable(const records::TableData& table);
  void joinTable(const std::string& table_id);
  void JoinTournamentTable(int level);
  void JoinVariationTable();
  void SelectVariation(const std::string& table_id, const std::string& variation);
  void InviteFriendToPrivateTable(const std::string& table_id,
                                  const std::vector<records::Jid>& friends);
  void replyInviteToPrivateTable(const std::string& table_id, bool accept);
  // Once between two logouts; false when it was asked for already.
  bool GetGameInvitationsList();
  void getTableLevels();
  std::string leaveTable(const std::string& table_id);
  std::string playerStandupFromTable(const std::string& table_id, bool now, int set);
  std::string selectMySeatIndex(const std::string& table_id, const std::string& index);
  void seeMyVonskGameCards(const std::string& table_id);
  void sideShowReply(const records::ShowReplyData& reply);
  void sideShow(const std::string& table_id, const std::string& bet);
  void gameShow(const std::string& table_id, const std::string& bet);
  std::string PlayerInfo(const records::Jid& table_id, const std::string& player);
  void PlayerBetset(const std::string& table_id, const std::string& bet);
  void changeDealer(const std::string& table_id, const std::string& dealer_cost, int index);
  void tipDealer(const std::string& table_id, const std::string& tip_amount);
  std::string setGameChatAction(const std::string& table_id, const std::string& player_id,
                                const std::string& action);
  void getDealerStoreHash();
  void GetThemeStoreHash();
  void GetThemeStoreItems(const std::string& theme_hash);
  void PurchaseTheme(const std::string& table_id, int index);
  void getGiftsStoreHash();
  void getGiftsStoreItems(const std::string& gifts_hash);
  void buyGiftItem(const records::SendGiftInfo& order);
  // For an online friend the server is asked; otherwise the answer comes at once.
  void getLeaderboardFriendTableInfo(const std::string& friend_jid);
  void GetPdmsList();
  // A logout that keeps the stored credentials, and so is followed by a retry.
  void doDisconnect();

  // The pending invitations to private tables, in the order they came: the list itself.
  std::vector<std::shared_ptr<records::GameInvitationData>>& getGamesList();
  // Whether the text is the player's bare address.
  bool isCurrentUser(const std::string& jid) const;
  bool IsVirtualGiftsAvailable() const;
  // A blank picture, whatever the gift; null when none can be made.
  static render::TexturePtr getGiftBitmap(int gift_index);
  static bool createDealersBitmap() { return false; }
  void DestroyDealers();
  void DestroyGifts() {}
  void CreateGifts() {}
  void downloadDealersImage() {}
  void setDealerImageWidthHeight();

  // Nothing calls these four; they raise the events below.
  void HandleRejoinTableSuccess(const records::Jid& table_id, bool rejoin);
  void HandleRejoinTableError(const records::Jid& table_id, bool rejoin, const std::string& error);
  void HandleVariationListSuccess(const std::vector<records::Variation>& variations);
  void HandleVariationListError(const std::string&) {}
  void FireOnJoinVariationTableInfoSuccess() { OnJoinVariationTableInfoSuccess.Raise(); }
  void FireOnJoinVariationTableInfoError(const std::string& error) {
    OnJoinVariationTableInfoError.Raise(error);
  }

  // The last buttons order that the server pushed; absent until one comes.
  std::optional<std::vector<records::VonskGameButtonsOrderStruct>> ButtonOrder;
  // The theme store as last received, with its links made whole; null after a logout.
  std::shared_ptr<records::VirtualThemeStore> ThemeStore;
  std::shared_ptr<records::VirtualGiftsStore> GiftStore;  // Nothing sets it but a logout.
  std::vector<records::PDMMessage> PdmList;               // The ready-made chat messages.
  std::optional<std::vector<records::Variation>> Variations;

  base::Signal<std::optional<records::Jid>> OnActiveTableRetrieveSuccess;  // Absent: no table.
  ErrorEvent OnActiveTableRetrieveError;
  base::Signal<> OnJoinPublicTableSuccess;
  base::Signal<> OnJoinPublicTableError;
  base::Signal<records::TableData> OnCreateTableSuccess;
  ErrorEvent OnCreateTableError;
  base::Signal<std::string, std::string> OnJoinTournamentTableSuccess;  // Table id, level.
  ErrorEvent OnJoinTournamentTableError;
  base::Signal<> OnInvitationListRetrieveSuccess;
  base::Signal<> OnInvitationListRetrieveError;
  base::Signal<records::Jid, bool> OnRejoinTableSuccess;
  ErrorEvent OnRejoinTableError;
  base::Signal<> OnJoinVariationTableInfoSuccess;
  ErrorEvent OnJoinVariationTableInfoError;

  // --- Messages (messages.cpp) ---

  AppDelegate& getAppDelegate();
  base::Signal<records::AdminMsgData> OnAdminMsgReceived;
  void SendMessage(const records::Jid& recipient, const std::string& text);
  void showNotification(const std::string& text);

  // The player's chat history. Without a player it is empty and takes nothing.
  void addChatToDataBase(const std::string& sender, const std::string& receiver,
                         const std::string& player_name, records::GameMessageType type,
                         const std::string& message, bool read);
  base::Signal<records::GameMessageStruct> onChatDataBaseUpdated;  // For received messages.
  std::vector<records::GameMessageStruct> getAllChatMessages(std::string_view friend_jid);
  std::vector<records::GameMessageStruct> getUnreadMessage();
  void markMessagesFromFriendAsRead(std::string_view sender_jid);
  void markMessagesIdAsRead(std::string_view message_id);
  void markAllMessagesAsRead();

  // --- Services other than the game server (outside_services.cpp) ---

  // Social-network friends who do not play yet.
  records::FriendList invitableFriends;
  // Adds the page of friends at `url`, and those after it, to invitableFriends.
  engine::Routine nextpagedata(std::string url);
  // Spells capitals and "_" with a leading "_", for ids that must survive lower-casing.
  static std::string EncodedFBTPID(std::string_view text);

  bool IsLatestLocation = false;
  engine::Routine trackUserLocation();
  static void StartAppsFlyer();

 private:
  // The connection, the queue and the handlers: see main_app_impl.h.
  struct Impl;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;

  std::shared_ptr<records::CurrentUser> m_currentUser;
  std::unique_ptr<Impl> impl_;
};

// The hub. Throws when there is none yet; test MainApp::m_mainApp where that can be.
inline MainApp& Hub() { return *MainApp::m_mainApp; }

}  // namespace hub
