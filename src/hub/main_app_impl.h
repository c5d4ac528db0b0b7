// The hub's inside, for the files of this folder only. Each feature's file holds its share of
// MainApp, the Connect method that routes the facade's events, and the handlers they lead to.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/service.h"
#include "hub/app_delegate.h"
#include "hub/callback_queue.h"
#include "hub/main_app.h"
#include "hub/ports.h"
#include "platform/http.h"
#include "records/login_type.h"
#include "requests/error_texts.h"
#include "session/vonsk_game_jabber.h"
#include "state/files/data_base_manager.h"
#include "state/ports.h"
#include "state/util/timer_ex.h"
#include "xmpp/base/crash_reporter.h"

namespace state {
class LoadSavePuzzle;
}  // namespace state

namespace hub {

using enum CallbackMessages;

inline constexpr char kFirstLaunchTimeKey[] = "FirstAppLaunchDateTime";

state::LoadSavePuzzle& PuzzleState();
bool IsMainSceneActive();
bool IsOnLoginPanel();

// The user id in a text that may be an address.
inline std::string_view IdOf(std::string_view text) { return text.substr(0, text.find('@')); }

// Calls a port's operation, if somebody provides that port.
template <class Port, class... Params, class... Args>
void Tell(void (Port::*operation)(Params...), Args&&... args) {
  if (Port* port = base::Find<Port>()) (port->*operation)(std::forward<Args>(args)...);
}

// Whether the connectivity gate lets a request go out. The player is told nothing.
bool MayGoOnline();

// For a request that a screen waits on. Without a connection it cannot go out (and before the first
// login the session would drop it unanswered), so this raises the session's `error` as for a
// time-out, and answers true.
template <class... Tag>
bool FailsOffline(base::Signal<std::string, Tag...>& error, Tag... tag) {
  if (MayGoOnline()) return false;
  error.Raise(std::string(requests::kTimeout), tag...);
  return true;
}

// Ends when `response` holds the answer, which must therefore outlive it.
engine::Routine Download(std::string url, platform::HttpResponse& response,
                         platform::HttpLimits limits = {});

// Whose picture is being fetched, and what to do when it is there.
struct AvatarFetch {
  std::string owner;  // An address.
  std::string hash;   // Of the owner's profile card.
  bool save = false;
  // Whether VCardManager handed this one out, and waits to hear that it has ended.
  bool finishes_fetch = true;
};

struct MainApp::Impl final : state::HubPort, xmpp::CrashReporter {
  explicit Impl(MainApp& owner);
  ~Impl() override;

  // --- The road from the network to the main thread ---

  // Whenever `source` is raised, on whatever thread, a copy of its values is queued for `handler`.
  template <class... Args, class Handler>
  void Receive(base::Signal<Args...>& source, CallbackMessages message, Handler handler) {
    subscriptions += source.Subscribe([this, message, handler](const Args&... values) {
      queue.BeginInvoke({message, [handler, values...] { handler(values...); }});
    });
  }

  // The same for the answer to a card-table request, whose handler takes the request's id after
  // the values.
  template <class... Args, class Handler>
  void ReceiveAnswer(base::Signal<Args...>& source, CallbackMessages message, Handler handler) {
    subscriptions += source.Subscribe([this, message, handler](const Args&... values) {
      queue.BeginInvoke(
          {message, [handler, values..., request = session::CardTableEvents::AnswerId()] {
             handler(values..., request);
           }});
    });
  }

  // To one of the handlers below.
  template <class... Args>
  void Route(base::Signal<Args...>& source, CallbackMessages message,
             void (Impl::*handler)(std::type_identity_t<const Args&>...)) {
    Receive(source, message,
            [this, handler](const Args&... values) { (this->*handler)(values...); });
  }

  // Straight to one of the hub's events.
  template <class... Args>
  void Route(base::Signal<Args...>& source, CallbackMessages message,
             base::Signal<Args...>& event) {
    Receive(source, message, [&event](const Args&... values) { event.Raise(values...); });
  }

  // The same, for an error that may have no listener and so is logged as the failure of `request`.
  void RouteLogged(ErrorEvent& source, CallbackMessages message, const char* request,
                   ErrorEvent* event = nullptr);

  // --- main_app.cpp ---
  void StartAfresh();
  void HandleException(const std::string& description);

  std::shared_ptr<records::CurrentUser> SignedInUser() const override;
  const state::FriendStore& Friends() const override;
  const std::vector<records::PuzzleList>& EditorsChoice() const override;
  void GetReward(int world, int level) override;
  void UpdateCurrentUserInfo(const std::string& progress) override;
  void addChatToDataBase(const std::string& sender, const std::string& receiver,
                         const std::string& player_name, records::GameMessageType type,
                         const std::string& message, bool read) override;
  void ForgetPlayer() override;
  void HandleExceptionOnThread(const std::string& description) override;
  std::string CrashLogFolder() const override;

  // --- login.cpp ---
  void ConnectLogin();
  void UseGuestCredentials(const std::string& guest_id);
  void HandleStateChange();
  void HandleLoggedIn(const records::Jid& granted);
  void GreetServer();
  void RestoreOfflineUser();
  void RestoreGuestName();

  // --- reconnect.cpp ---
  void ConnectReconnect();
  void HandleLoggedOut(const session::LoggedOutEventArgs& close);
  void EndSession(const session::LoggedOutEventArgs& close, bool was_logged_in);
  void HandleSignedInElsewhere();
  engine::Routine CheckMaintenance();
  void OnMaintainanceModeChecked(bool in_maintenance);
  void StartRetryTimer();
  bool IsRetryDue() const;
  void TryLogin();
  void LogInAgain();

  // --- player.cpp ---
  void ConnectPlayer();
  // The player's address; absent without a player.
  std::optional<records::Jid> UserJid() const;
  bool IsUser(const records::Jid& jid) const;
  records::LoginType UserLoginType() const;
  void HandleGameStuffSuccess(const records::GameStuff& stuff);
  void HandleGameStuffError(const std::string& error);
  void HandleGetCurrentUserInfoSuccess(const records::PlayerInfoData& info);
  void HandleUpdateCurrentUserError(const std::string& error);
  void HandleMigrationMessageReceived(const std::string& question);
  void HandleMigrationResponseSuccess(const bool& migrated);

  // --- levels.cpp ---
  void ConnectLevels();
  void HandleGetPuzzlesSuccess(const records::PuzzleList& puzzles);
  void HandleGetMyLevelsCountSuccess(const records::MyLevelsCountInfo& counts);
  void HandlCreatedLevelsSyncSuccess(const records::PuzzleList& returned);

  // --- level_set.cpp ---
  void ConnectLevelSet();
  bool HasEditorsPuzzles() const;
  records::PuzzleList TakeEditorsPuzzles(const records::PuzzleList& puzzles);
  void HandleGetEditorsPuzzlesSuccess(const records::PuzzleList& puzzles, const std::string& hash);
  void HandleGetEditorsPuzzlesError(const std::string& error);
  void HandleCurrentLevelSetHashSuccess(const std::string& key);
  void HandleCurrentLevelSetSuccess(const std::vector<records::DefaultPuzzleInfo>& levels);
  void ApplyHeldLevelSet();
  void KeepLevelSet(const std::string& error, const ErrorEvent& event);
  void SaveLevelSet(const std::vector<records::DefaultPuzzleInfo>& levels);

  // --- progress.cpp ---
  void ConnectProgress();
  void MergeWorld(const records::PlayerProgressInfo& reached);
  void OpenWorld(int world);
  void MergeSavedProgress();
  void MergePushedProgress(const records::ProgressList& pushed);
  void TakeProgressAwaitingLevels();
  void HandlePlayerProgressReceive(const records::ProgressList& pushed);
  void HandleUnlockWorldError(const std::string& error);
  void HandlePlayerProgressForLevelScreenSuccess(const records::LevelScreenProgressList& players);

  // --- challenges.cpp ---
  void ConnectChallenges();
  void HandleChallengeInfo(const std::shared_ptr<records::ChallengeInfo>& challenge);
  void HandleChallengeResultInfo(const std::shared_ptr<records::ChallengeInfo>& challenge);
  void HandleGetChallengedPuzzlesSuccess(const records::ChallengeList& challenges,
                                         const records::ChallengedPuzzleType& type);
  void HandleGetChallengedPuzzlesError(const std::string& error, const std::string& type);
  void HandleGetChallengeResultSuccess(const records::ChallengeList& challenges,
                                       const records::ChallengeResultType& type);
  void HandleGetChallengeResultError(const std::string& error, const std::string& type);
  void HandleAcceptChallengeSuccess(const std::string& challenger_id, const std::string& puzzle_id,
                                    const double& remaining_ms);
  void DropReceivedChallenge(const records::CompletedChallenge& outcome);
  void HandleChallengeCompletedNotifySuccess(const records::CompletedChallenge& outcome);
  void HandleSyncGivenUpChallengesSuccess(const std::vector<records::CompletedChallenge>& synced);
  void HandleSyncGivenUpChallengesError(const std::string& error);
  void HandleChallengedFriendsSuccess(const std::vector<requests::ChallengedFriendEntry>& entries);
  void HandleGetChallengeLogCountSuccess(const records::ChallengeLogCountInfo& counts);

  // --- economy.cpp ---
  void ConnectEconomy();
  void HandleStoreInfoSuccess(const records::StoreCatalogue& offers);
  void HandlePlayerMoneyUpdate(const records::PlayerInfoData& push);

  // --- lives.cpp ---
  void ConnectLives();
  void HandleGetRequestedLifeFriendsSuccess(
      const std::vector<records::RequestedLifeFriend>& asking);
  void HandleGiveLifeSuccess(const std::string& user_id, const bool& accepted);

  // --- friends.cpp ---
  void ConnectFriends();
  void HandleFriendList(const std::vector<records::FriendInfo>& page, const bool& last_page);
  bool MergeFriend(const records::FriendInfo& entry);
  bool HandleFriendPresence(const records::FriendInfo& entry);
  void HandleReplyRefused(const std::string& ns);
  void ClearToasts();
  void FireOnLeaderBoardSuccess();
  void HandleLeaderBoardSuccess(const records::LeaderboardItemInfoList& items);
  void MergeLeaderboardItem(const records::LeaderboardItemInfo& item);

  // --- pictures.cpp ---
  void ConnectPictures();
  void HandleSetVCard(const records::VCardInfoStrt& card);
  void OnGetVCard(const records::VCardGetData& request);
  void HandleVCardUpdated(const records::FriendVCardEventArgs& card);
  void HandleFriendVCardError(const records::FriendVCardEventArgs& card);
  engine::Routine downloadFacebookPic(std::string url, AvatarFetch fetch);
  void downloadFacebookPicFromURL(std::string url, AvatarFetch fetch);
  void HandleFriendVCard(const AvatarFetch& fetch, const records::ImageBytes& picture);
  void ShowAvatar(const std::string& owner, const records::ImageBytes& picture);
  std::shared_ptr<records::Friend> SenderAt(const records::Jid& owner) const;
  void HandlePromotionGamesSuccess(const std::vector<records::PromotionalGame>& games);

  // --- card_table.cpp ---
  void ConnectCardTable();
  void ClearCardTable();
  void ForgetCardTableAtLogout();
  void HandleCreateTableSuccess(const records::TableData& table);
  void HandleFriendInvitationReceived(const std::string& table_id,
                                      const std::optional<std::string>& sender,
                                      const std::optional<std::string>& table_type,
                                      const std::optional<std::string>& boot_value,
                                      const bool& destroy);
  void HandleTableInformationReceived(const records::VonskGameTableInfoStruct& snapshot);
  void HandleWinnerReceived(const records::VonskGameResultStruct& result);
  void HandleInvitationListRetrieved(
      const std::vector<std::shared_ptr<records::GameInvitationData>>& invitations);
  void HandleBootReceived(const std::string& table_id, const std::string& dealer_index,
                          const std::string& boot_value, const std::vector<std::string>& players);
  void HandleBuyGiftSuccess(const std::optional<std::string>& cost);
  void HandleReceivedGift(const std::optional<std::string>& sender,
                          const std::optional<std::string>& receiver, const int& gift_index);
  void HandleThemeStoreItemsSuccess(const std::string& hash,
                                    const records::VirtualThemeStore& store);
  void HandleBuyThemeSuccess(const int& index, const std::string& link, const std::string& cost,
                             const std::string& hash);
  void HandleBuyThemeError(const std::string& error);
  void HandlePlayerLeaderBoardInfo(const records::PlayerTableInfo& info);
  void HandlePdmsList(const std::vector<std::string>& messages);
  void HandlePdmsListError(const std::string& error);
  void HandleThemeStoreHashSuccess(const std::string& hash);
  void HandleDealerStoreHash(const std::string& hash);
  void HandleTableLevelListSuccess(const std::vector<records::VonskGameLevelStruct>& levels);
  void HandleTableLevelListError(const std::string& error);

  // --- goals.cpp ---
  void ConnectGoals();
  void HandleAchievementListSuccess(const records::AchievementList& achievements);
  void HandleGoogleAchievement(const records::AchievementInfo& achievement);
  void HandleClaimAchievementSuccess(const std::string& title);
  void HandleClaimAchievementError(const std::string& error);
  void HandleAchievementUnlocked(const records::AchievementInfo& goal);
  void HandleGetRewardSuccess(const records::RewardsInfo& reward);
  void HandleGetRewardError(const std::string& error);

  // --- alerts.cpp ---
  void ConnectAlerts();
  void HandleAlertSuccess(const records::AlertList& alerts);
  void HandleAlertReceived(const std::shared_ptr<records::Alert>& pushed);
  const std::shared_ptr<records::Friend>& StandIn(const std::string& id);
  void NameSender(const records::Alert& alert);
  void AddChallengeResultAlert(const std::string& opponent_id,
                               const records::ChallengeInfo& challenge);

  // --- messages.cpp ---
  void ConnectMessages();
  // The player's bare address, under which the chat history is kept.
  std::optional<std::string> ChatOwner() const;
  void HandleMessageReceived(const session::MessageEventArgs& message);
  void HandleAdminMessage(const records::AdminMsgData& message);

  MainApp& hub;
  CallbackQueue queue;
  base::Subscriptions subscriptions;
  base::Provided<state::HubPort> as_hub_port{*this};
  base::Provided<xmpp::CrashReporter> as_crash_reporter{*this};

  std::optional<AppDelegate> m_appDelegate;
  // Pending invitations to private tables, in the order they came.
  std::vector<std::shared_ptr<records::GameInvitationData>> m_gameInvitationList;
  bool gotinvitationList_ = false;  // Asked for since the last logout.
  std::shared_ptr<records::GameDealerStoreStruct> m_dealersStore;  // Nothing sets it.
  std::optional<state::DataBaseManager> m_databaseManager;
  std::optional<records::GuestAvatarData> guestAvatarData_;

  bool m_isLoggingIn = false;
  bool isWaitingForNetwork_ = false;
  std::string networkAvailabelCheckString;  // The last report acted on.
  int retryLoginCount = 0;
  base::Milliseconds retry_due{};
  engine::RoutineSlot maintenance_check;

  // The key of the level set being fetched. It is absent until a new key has come, and empty once
  // that set is saved.
  std::optional<std::string> tempCurrentLevelSetHash;
  bool missing_level_set_requested = false;  // Since the last login.
  bool progress_heard_since_login = false;
  // A list too large to show is told of once a run.
  bool refusal_told = false;
  // Senders of the alerts in the inbox and of the received challenges whom no friend list named, by
  // id in lower case; SenderOf makes them.
  std::unordered_map<std::string, std::shared_ptr<records::Friend>> senders;
  // Since the last login.
  bool friend_list_cut_short = false;
  // Pushed progress waits for the editors' choice, which tells how far each world goes, unless the
  // run holds it already.
  bool levels_known_since_login = false;
  std::vector<records::ProgressList> progress_awaiting_levels;
  // The world that the last unlock asked for. The answer does not say.
  std::optional<int> world_being_bought;

  // The two that run threads come last, and so end before anything those threads touch.
  static constexpr base::Milliseconds kRetryInterval{2000};
  state::TimerEx m_loginRetryTimer{kRetryInterval};
  xmpp::XmppClientSettings m_config;
  session::VonskGameJabber m_jabber{m_config};
};

}  // namespace hub
