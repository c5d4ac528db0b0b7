/*
 * Builds two tables with ready-made requests of the game client, one for the puzzle game and one
 * for the card tables, so that a test can loop over them. Each entry joins a name to two
 * functions: send calls one VonskGameJabber method with fixed arguments, and watch subscribes to
 * that method's success and error events and reports either to a single observer. Neither function
 * stores a client; it is passed in on each call, so the same entry works with any client and any
 * number of times. Both tables are built on first use and shared from then on.
 */
#include "support/every_request/every_request.h"

#include "session/vonsk_game_jabber.h"

namespace support {
namespace {

using J = session::VonskGameJabber;

// Used for the saved puzzle as well as the level made offline, together with kSolution, so both
// requests carry the same level.
constexpr const char* kGrid =
    "0000000000000000000000001110000100000010000000000,1,3,5,5,3,R,1,0,0,0,0,0,0";
constexpr const char* kSolution = "1,33U,;0,;0,;0,;0,;0,#";

// Takes both events and the method as member pointers, since their names follow no strict pattern:
// OnGetPuzzleSuccess, for example, goes with OnGetPuzzlesError. The compiler checks that the
// arguments suit the method, but not that the verb and the events belong to it, so a wrong pairing
// would still build.
template <class Success, class Error, class Method, class... Args>
GameRequest Make(const char* verb, Success success, Error error, Method method, Args... args) {
  // Captures by value, because the request outlives this call and may be sent more than once. A
  // literal such as "42" is kept as a pointer, which stays valid for the whole run, and is
  // converted to the parameter's type at each send.
  const auto send = [=](J& jabber) { (jabber.*method)(args...); };
  // Kept apart from send so that a caller can listen first and send afterwards, and no early
  // answer is missed.
  const auto watch = [=](J& jabber, const GameRequest::Observer& observer) {
    base::Subscriptions watching;
    // The observer is copied into both handlers, so the caller's own object need not live as long
    // as the subscriptions do.
    watching += (jabber.*success).Subscribe([=] { observer({}); });
    // Success is reported with an empty value whatever the event carries, failure with its text.
    // The first argument of the error event has to be a string; the others are ignored.
    watching +=
        (jabber.*error).Subscribe([=](const std::string& text, auto...) { observer({text}); });
    // Both subscriptions go back as one value, so the caller holds them together and decides how
    // long to listen.
    return watching;
  };
  return {verb, send, watch};
}

// The records declared first are those that need a name because of their length or because several
// requests use them. The rest are written in place, in the entry that sends them.
std::vector<GameRequest> MakeAll() {
  // Has a LocalSavedId and no other id set here, as a level that the server has yet to learn of.
  // It is sent by createlevelssync.
  const auto made_offline = std::make_shared<records::PuzzleInfo>(records::PuzzleInfo{
      .Question = kGrid, .Solution = kSolution, .World = 1, .LocalSavedId = "L1"});
  // Sent in two ways: alone by challengeover, and as the only element of a list by
  // syncgivenupchallenges.
  const records::CompletedChallenge given_up{"bob", "42",
                                             records::CompletedChallenge::Type::GiveUp};
  // Shared by claimachievement and claimdailychallenge, which take the same record but have
  // different methods and events.
  const records::AchievementInfo goal{.Title = "Solve 3 Puzzles"};
  // Used by both usehint and buyhints, so a difference between those two requests comes from the
  // method and not from the data.
  const records::HintInfo hint{.Type = records::HintTypes::ALLSTEPS, .Cost = 5, .Count = 1};
  // A new request needs one entry here, with the verb, the success event, the error event, the
  // method and then its arguments in the order the method takes them.
  return {
      Make("savepuzzle", &J::OnSavePuzzleJabberSuccess, &J::OnSavePuzzleJabberError, &J::SavePuzzle,
           records::SavePuzzleInfo{1, kGrid, kSolution}),
      Make("getpuzzles", &J::OnGetPuzzleSuccess, &J::OnGetPuzzlesError, &J::GetPuzzles,
           records::PuzzleQuery{.Type = "TOPRATED", .World = "2"}),
      Make("geteditorspuzzles", &J::OnGetEditorsPuzzleSuccess, &J::OnGetEditorsPuzzlesError,
           &J::GetEditorsPuzzles, records::PuzzleQuery{.Type = "EDITORSCHOICE", .World = "0"}),
      Make("addtofavourite", &J::OnAddToFavouriteJabberSuccess, &J::OnAddToFavouriteJabberError,
           &J::AddPuzzleToFavourite, "42"),
      Make("removefromfavourite", &J::OnRemoveFromFavouriteJabberSuccess,
           &J::OnRemoveFromFavouriteJabberError, &J::RemovePuzzleFromFavourite, "42"),
      Make("updatelevelplaycount", &J::OnUpdatePuzzleCountJabberSuccess,
           &J::OnUpdatePuzzleCountJabberError, &J::UpdatePuzzlePlayCount, "42"),
      Make("updatelevelsolvedinfo", &J::OnUpdatePuzzleSolvedInfoJabberSuccess,
           &J::OnUpdatePuzzleSolvedInfoJabberError, &J::UpdatePuzzleSolveInfo, "42"),
      Make("getmylevelscount", &J::OnGetMyLevelsCountSuccess, &J::OnGetMyLevelsCountError,
           &J::GetMyLevelsCount),
      Make("createlevelssync", &J::OnSyncCreatedLevelSuccess, &J::OnSyncCreatedLevelError,
           &J::SyncCreatedPuzzles, records::PuzzleList{made_offline}),
      Make("gamestuff", &J::OnGameStuffSuccess, &J::OnGameStuffError, &J::GetGameStuff),
      Make("getcurrentlevelsethash", &J::OnGetCurrentLevelSetHashSuccess,
           &J::OnGetCurrentLevelSetHashError, &J::GetCurrentLevelSetHash),
      Make("getcurrentlevelset", &J::OnGetCurrentLevelSetSuccess, &J::OnGetCurrentLevelSetError,
           &J::GetCurrentLevelSet),
      Make("getnewassetbundles", &J::OnGetAssetBundlesSuccess, &J::OnGetAssetBundlesError,
           &J::GetNewAssetBundles),
      Make("getcurrentuserinfo", &J::OnGetCurrentUserSuccess, &J::OnGetCurrentUserError,
           &J::GetCurrentUserInfo, "bob"),
      Make("updatecurrentuserinformation", &J::OnUpdateCurrentUserSuccess,
           &J::OnUpdateCurrentUserError, &J::UpdateCurrentUserInfo, "1_0_5|1_1_-1"),
      Make("getreward", &J::OnGetRewardSuccess, &J::OnGetRewardError, &J::GetReward, 1, 7),
      Make("migrate", &J::OnMigrationResponseSuccess, &J::OnMigrationResponseError,
           &J::SendMigrationResponse, records::DataMigrationResponse{false, "guest"}),
      Make("leaderboard", &J::OnGetLeaderBoardSuccess, &J::OnGetLeaderBoardError,
           &J::getLeaderBoard),
      Make("getplayerprogresslevelscreen", &J::OnPlayerProgressForLevelScreenSuccess,
           &J::OnPlayerProgressForLevelScreenError, &J::GetPlayerProgressForLevelScreen),
      Make("invitedfriend", &J::OnInvitedFriendSuccess, &J::OnInvitedFriendError,
           &J::SendInvitedFriend, records::InvitedFriendInfo{"bob", "9"}),
      Make("getchallengedfriends", &J::OnChallengedFriendsSuccess, &J::OnChallengedFriendsError,
           &J::GetAlreadyChallengedFriends, "42"),
      Make("sendchallenge", &J::OnSendChallengeSuccess, &J::OnSendChallengeError, &J::SendChallenge,
           "bob,cy", "42", 2),
      Make("challengeaccepted", &J::OnAcceptChallengeSuccess, &J::OnAcceptChallengeError,
           &J::NotifyChallengeAccepted, "bob", "42"),
      Make("retrychallenge", &J::OnRetryChallengeSuccess, &J::OnRetryChallengeError,
           &J::RetryChallenge, "bob", "42"),
      Make("challengeover", &J::OnChallengeCompletedNotifierSuccess,
           &J::OnChallengeCompletedNotifierError, &J::NotifyChallengeCompleted, given_up),
      Make("getchallenges", &J::OnGetChallengedPuzzleSuccess, &J::OnGetChallengedPuzzlesError,
           &J::GetChallengedPuzzles, "RECEIVED"),
      Make("getchallengeresult", &J::OnGetChallengeResultSuccess, &J::OnGetChallengeResultError,
           &J::GetChallengeResult, "LOSE"),
      Make("getchallengelogcount", &J::OnGetChallengeLogCountSuccess,
           &J::OnGetChallengeLogCountError, &J::GetChallengeLogCount),
      Make("syncgivenupchallenges", &J::OnSyncGivenUpChallengesSuccess,
           &J::OnSyncGivenUpChallengesError, &J::SyncGivenUpChallenges, std::vector{given_up}),
      Make("getachievements", &J::OnAchievementListSuccess, &J::OnAchievementListError,
           &J::GetAchievementList),
      Make("getdailychallenges", &J::OnDailyChallengesSuccess, &J::OnDailyChallengesError,
           &J::GetDailyChallenges),
      Make("claimachievement", &J::OnClaimAchievementSuccess, &J::OnClaimAchievementError,
           &J::ClaimAchievement, goal),
      Make("claimdailychallenge", &J::OnClaimDailyChallengeSuccess, &J::OnClaimDailyChallengeError,
           &J::ClaimDailyChallenge, goal),
      Make("getstoreinformation", &J::OnStoreInfoSuccess, &J::OnStoreInfoError, &J::GetStoreInfo),
      Make("gethintlist", &J::OnHintsListSuccess, &J::OnHintsListError, &J::GetHintsList),
      Make("getliveslist", &J::OnLivesListSuccess, &J::OnLivesListError, &J::GetLivesList),
      Make("usehint", &J::OnUseHintSuccess, &J::OnUseHintError, &J::UseHint, hint),
      Make("buyhints", &J::OnBuyHintSuccess, &J::OnBuyHintError, &J::BuyHint, hint),
      Make("buylives", &J::OnBuyLivesSuccess, &J::OnBuyLivesError, &J::BuyLives,
           records::LivesInfo{.Cost = 30, .Count = 2}),
      Make("buycharacter", &J::OnBuyCharacterSuccess, &J::OnBuyCharacterError, &J::BuyCharacter,
           records::CharacterInformation{.Cost = 50}),
      Make("unlockworld", &J::OnUnlockWorldSuccess, &J::OnUnlockWorldError, &J::UnlockWorld, 2),
      Make("askforlifefriends", &J::OnGetAskForFriendsSuccess, &J::OnGetAskForFriendsError,
           &J::GetAskForLifeFriends),
      Make("receivedlivesfromfriends", &J::OnGetReceivedLivesFromFriendsSuccess,
           &J::OnGetReceivedLivesFromFriendsError, &J::GetReceivedLivesFromFriends),
      Make("requestedlifefriends", &J::OnGetRequestedLifeFriendsSuccess,
           &J::OnGetRequestedLifeFriendsError, &J::GetRequestedLifeFriends),
      Make("asklife", &J::OnAskLifeSuccess, &J::OnAskLifeError, &J::AskLife, "bob"),
      Make("givelife", &J::OnGiveLifeSuccess, &J::OnGiveLifeError, &J::GiveLife, "bob", true),
      Make("redeemlife", &J::OnRedeemLifeSuccess, &J::OnRedeemLifeError, &J::RedeemLife,
           records::AskForLifeFriend{.FriendId = "bob", .ReceivedLives = 1}),
      Make("syncLife", &J::OnSyncLifeStateSuccess, &J::OnSyncLifeStateError, &J::SyncLifeState,
           std::vector<std::string>{"2026-01-02 03:04:05,4,-1,Play;"}),
      Make("getalerts", &J::OnGetAlertSuccess, &J::OnGetAlertError, &J::GetAlerts),
  };
}

// Lets MakeTable go through the values of an error event without knowing their types: anything
// that converts to a string gives its text, and anything else, such as a number, gives an empty
// one.
template <class T>
std::string TextOf(const T& value) {
  // The choice has to be made at compile time. With an ordinary if, the first return would also be
  // compiled for an int, which has no conversion to a string.
  if constexpr (std::is_convertible_v<T, std::string>) {
    return value;
  } else {
    return "";
  }
}

// Does for card tables what Make does for the puzzle game. The difference lies in the error
// events, whose text may stand at any position among the values or be absent, so the handler
// accepts whatever comes and searches it.
template <class Success, class Error, class Method, class... Args>
CardTableRequest MakeTable(const char* ns, Success success, Error error, Method method,
                           Args... args) {
  // The arguments are copied as they are at the time of the call to MakeTable; changing a record
  // afterwards does not change the request.
  const auto send = [=](J& jabber) { (jabber.*method)(args...); };
  const auto watch = [=](J& jabber, const CardTableRequest::Observer& observer) {
    base::Subscriptions watching;
    watching += (jabber.*success).Subscribe([=](const auto&...) { observer({}); });
    // Runs through the values from left to right and keeps the first text that is not empty. With
    // the values 3, "" and "full", text stays empty twice, then becomes "full", and later values
    // no longer replace it. If no value has a text, the observer is still called, with an empty
    // one.
    watching += (jabber.*error).Subscribe([=](const auto&... values) {
      std::string text;
      ((text = text.empty() ? TextOf(values) : text), ...);
      observer({text});
    });
    return watching;
  };
  // The true is only a starting value for answered. MakeAllTable sets that field again for every
  // request once the list is complete.
  return {ns, true, send, watch};
}

// Builds the list first and then goes over it once to mark which requests are confirmed by their
// own reply.
std::vector<CardTableRequest> MakeAllTable() {
  // One address serves all entries that concern a table. Methods that want a Jid get it wrapped in
  // one, the others get the plain text.
  const std::string table = "t1@tables.game.example";
  records::SendGiftInfo gift(table, "1", "10");
  // The receiver has to be added before the list is built, because the entry for game:iq:giftbuy
  // takes its own copy of gift.
  gift.addToId("bob");
  // Not const, since answered is still to be filled in. The order of the entries has no effect on
  // that, as the loop below goes by ns.
  std::vector<CardTableRequest> requests = {
      MakeTable("tazu:iq:playerinfo", &J::OnPlayerInfoSuccess, &J::OnPlayerInfoError,
                &J::PlayerInfo, records::Jid(table), std::string("bob")),
      MakeTable("zarbo:iq:invitefriend", &J::OnInviteFriendsToPrivateTableSuccess,
                &J::OnInviteFriendsToPrivateTableError, &J::InviteFriendToPrivateTable, table,
                std::vector{records::Jid("bob@game.example/Tazu")}),
      MakeTable("zarbo:iq:createtable", &J::OnCreatePriveteTableSuccess,
                &J::OnCreatePriveteTableError, &J::CreateVonskGameTable,
                records::TableData{.bootValue_ = "100",
                                   .playerMoney_ = "5000",
                                   .maxPlayers_ = "5",
                                   .noLimitTable_ = true},
                std::string("android"), std::string("1.36")),
      MakeTable("zarbo:iq:jointable", &J::OnJoinSuccess, &J::OnJoinError, &J::JoinPublicTable,
                table, std::string("android")),
      MakeTable("zarbo:iq:jointournament", &J::OnJoinTournamentSuccess, &J::OnJoinTournamentError,
                &J::JoinTournament, 3, std::string("1.36")),
      MakeTable("zarbo:iq:leavetable", &J::OnPlayerLeaveTableSuccess, &J::OnPlayerLeaveTableError,
                &J::LeaveVonskGameTable, table),
      MakeTable("zarbo:iq:standup", &J::OnPlayerStandUpFromTableSuccess,
                &J::OnPlayerStandUpFromTableError, &J::PlayerStandupFromTable, table, false, 1),
      MakeTable("zarbo:iq:invitereply", &J::OnReplyInviteToPrivateTableSuccess,
                &J::OnReplyInviteToPrivateTableError, &J::replyInviteToPrivateTable, table, true),
      MakeTable("zarbo:iq:chooseindex", &J::OnSelectDesiredSeatSuccess,
                &J::OnSelectDesiredSeatError, &J::SelectMySeat, table, std::string("2")),
      MakeTable("zarbo:iq:see", &J::OnSeeMyCardsSuccess, &J::OnSeeMyCardsError,
                &J::SeeMyVonskGameCards, table),
      MakeTable("zarbo:iq:invitations", &J::OnGetInvitationListSuccess,
                &J::OnGetInvitationListError, &J::getInvitationList),
      MakeTable("zarbo:iq:levels", &J::OnLevelListSuccess, &J::OnLevelListError,
                &J::getTableLevels),
      MakeTable("game:iq:tipdealer", &J::OnTipDealerSuccess, &J::OnTipDealerError, &J::tipDealer,
                table, std::string("50")),
      MakeTable("game:iq:changedealer", &J::OnChangeDealerSuccess, &J::OnChangeDealerError,
                &J::changeDealer, table, std::string("500"), std::string("3")),
      MakeTable("game:iq:chatactions", &J::OnChatActionSuccess, &J::OnChatActionError,
                &J::setGameChatAction, table, std::string("bob"), std::string("block")),
      MakeTable("game:iq:dealershash", &J::OnDealerStoreHashSuccess, &J::OnDealerStoreHashError,
                &J::getDealerStoreHash),
      MakeTable("game:iq:dealersitems", &J::OnDealerStoreItemsRetrieveSuccess,
                &J::OnDealerStoreItemsRetrieveError, &J::getDealerStoreItems,
                std::string("dealers-1")),
      MakeTable("game:iq:playertableinfo", &J::OnGetLeaderboardFriendInfoSuccess,
                &J::OnGetLeaderboardFriendInfoError, &J::getLeaderboardFriendTableInfo,
                std::string("bob@game.example/Tazu")),
      MakeTable("game:iq:themehash", &J::OnThemeStoreHashSuccess, &J::OnThemeStoreHashError,
                &J::getThemeStoreHash),
      MakeTable("game:iq:themeitems", &J::OnThemeStoreItemsSuccess, &J::OnThemeStoreItemsError,
                &J::getThemeStoreItems, std::string("themes-1")),
      MakeTable("game:iq:purchasetheme", &J::OnBuyThemeSuccess, &J::OnBuyThemeError,
                &J::purchaseTheme, table, 2),
      MakeTable("game:iq:giftshash", &J::OnGetGiftsHashSuccess, &J::OnGetGiftsHashError,
                &J::getGiftsStoreHash),
      MakeTable("game:iq:giftitems", &J::OnGetGiftsItemsSuccess, &J::OnGetGiftsItemsError,
                &J::getGiftsStoreItems, std::string("gifts-1")),
      MakeTable("game:iq:giftbuy", &J::OnBuyGiftSuccess, &J::OnBuyGiftError, &J::buyGiftItem, gift),
      MakeTable("zarbo:iq:variationname", &J::OnGetVariationModeSuccess,
                &J::OnGetVariationModeError, &J::getVariationModes, std::string("1.36")),
      MakeTable("game:iq:activetable", &J::OnActiveTableRetrieved, &J::OnActiveTableRetrieveError,
                &J::GetActiveTable),
      MakeTable("game:iq:joinactivetable", &J::OnRejoinTableSuccess, &J::OnRejoinTableError,
                &J::RejoinActiveTable, records::Jid(table), true, std::string("android")),
  };
  // What confirms a purchase is the push, which no reply brings.
  for (CardTableRequest& request : requests) request.answered = request.ns != "game:iq:giftbuy";
  // At this point answered is false for game:iq:giftbuy and true for every other entry. The loop
  // compares the name itself, so renaming that entry means changing the text in the loop as well.
  return requests;
}

}  // namespace

const std::vector<CardTableRequest>& EveryCardTableRequest() {
  // Built by the first call and kept until the program ends, so callers may hold on to the
  // reference and to its elements. The language makes sure that it is built once, even if two
  // threads call at the same time.
  static const std::vector<CardTableRequest> requests = MakeAllTable();
  return requests;
}

const std::vector<GameRequest>& EveryRequest() {
  // Built on the first call rather than at program start, so it does not depend on the order in
  // which other files set up their globals. As the vector is const, one test cannot change what
  // the next one sees.
  static const std::vector<GameRequest> requests = MakeAll();
  return requests;
}

}  // namespace support
