// Every request must find its way back to the event that its screen listens to.
#include "hub/hub_test.h"

namespace hub {
namespace {

using Requests = HubTest;

TEST_F(Requests, EachFailureRaisesItsOwnErrorEventOnce) {
  using enum records::ChallengedPuzzleType;
  using enum records::ChallengeResultType;
  LogIn();
  MainApp& h = Hub();
  // One row for each request: text to know it by, the event its failure must raise, and the call
  // that sends it. A new request needs a row of its own to be covered here.
  const struct {
    // A piece of text that picks out the request, not always its full name: getstoreinfo here is
    // the start of the getstoreinformation answered in the next test. Where one method serves two
    // events, as GetChallengedPuzzles does, the argument SENT or RECEIVED tells the two apart.
    std::string_view verb;
    // Held by reference, because the test has to listen to the hub's own event. The rows are
    // therefore valid only as long as the hub that h refers to.
    MainApp::ErrorEvent& event;
    std::function<void()> send;
  } requests[] = {
      {"gamestuff", h.OnGameStuffError, [&] { h.GetGameStuff(); }},
      {"getcurrentuserinfo", h.OnGetCurrentUserError, [&] { h.GetCurrentUserInfo("bob"); }},
      {"updatecurrentuser", h.OnUpdateCurrentUserError, [&] { h.UpdateCurrentUserInfo("1_0_0"); }},
      {"savepuzzle", h.OnSavePuzzleError, [&] { h.SavePuzzle(0, "Q", "A"); }},
      {"addtofavourite", h.OnAddPuzzleToFavouriteError, [&] { h.AddPuzzleToFavourite("1"); }},
      {"removefromfav", h.OnRemovePuzzleFromFavouriteError,
       [&] { h.RemovePuzzleFromFavourite("1"); }},
      {"playcount", h.OnUpdatePuzzleCountError, [&] { h.UpdatePuzzlePlayCount("1"); }},
      {"solvedinfo", h.OnUpdatePuzzleSolvedInfoError, [&] { h.UpdatePuzzleSolveInfo("1"); }},
      {"getmylevelscount", h.OnGetMyLevelsCountError, [&] { h.GetMyLevelsCount(); }},
      {"geteditors", h.OnGetEditorsPuzzlesError, [&] { h.GetEditorsPuzzles({}); }},
      {"levelsethash", h.OnCurrentLevelSetHashError, [&] { h.GetCurrentLevelSetHash(); }},
      {"levelset", h.OnCurrentLevelSetError, [&] { h.GetCurrentLevelSet(); }},
      {"assetbundles", h.OnGetAssetBundlesError, [&] { h.GetNewAssetBundles(); }},
      {"sendchallenge", h.OnSendChallengeError, [&] { h.SendChallenge("bob", "1", 1); }},
      {"accepted", h.OnAcceptChallengeError, [&] { h.NotifyChallengeAccepted("bob", "1"); }},
      {"retrychallenge", h.OnRetryChallengeError, [&] { h.RetryChallenge("bob", "1"); }},
      {"challengeover", h.OnChallengeCompletedNotifyError,
       [&] {
         h.NotifyChallengeCompleted({"bob", "1"});
       }},
      {"challengedfriends", h.OnChallengedFriendsError,
       [&] { h.GetAlreadyChallengedFriends("1"); }},
      {"SENT", h.OnGetSentChallengesError, [&] { h.GetChallengedPuzzles(SENT); }},
      {"RECEIVED", h.OnGetReceivedChallengesError, [&] { h.GetChallengedPuzzles(RECEIVED); }},
      {"WIN", h.OnWonChallengeResultError, [&] { h.GetChallengeResult(WIN); }},
      {"LOSE", h.OnLostChallengeResultError, [&] { h.GetChallengeResult(LOSE); }},
      {"logcount", h.OnGetChallengeLogCountError, [&] { h.GetChallengeLogCount(); }},
      {"getstoreinfo", h.OnStoreInfoError, [&] { h.GetStoreInfo(); }},
      {"usehint", h.OnUseHintError, [&] { h.UseHint({}); }},
      {"buyhints", h.OnBuyHintError, [&] { h.BuyHint({}); }},
      {"buylives", h.OnBuyLivesError, [&] { h.BuyLives({}); }},
      {"buycharacter", h.OnBuyCharacterError, [&] { h.BuyCharacter({}); }},
      {"list", h.OnLivesListError, [&] { h.GetLivesList(); }},
      {"gethintlist", h.OnHintsListError, [&] { h.GetHintsList(); }},
      {"sync", h.OnSyncLifeStateError, [&] { h.SyncLifeState({"line"}); }},
      {"askforlifefriends", h.OnGetAskForLifeFriendsError, [&] { h.GetAskForLifeFriends(); }},
      {"bob", h.OnAskLifeError, [&] { h.AskLife("bob"); }},
      {"receivedlives", h.OnGetReceivedLivesFromFriendsError,
       [&] { h.GetReceivedLivesFromFriends(); }},
      {"redeemlife", h.OnRedeemLifeError, [&] { h.RedeemLife({.FriendId = "bob"}); }},
      {"requestedlife", h.OnGetRequestedLifeFriendsError, [&] { h.GetRequestedLifeFriends(); }},
      {"givelife", h.OnGiveLifeError, [&] { h.GiveLife("bob", true); }},
      {"leaderboard", h.OnLeaderBoardError, [&] { h.getLeaderBoard(); }},
      {"invitedfriend", h.OnInvitedFriendError, [&] { h.SendInvitedFriend({"bob"}); }},
      {"getachievements", h.OnAchievementListError, [&] { h.GetAchievementsList(); }},
      {"claimachievement", h.OnClaimAchievementError, [&] { h.ClaimAchievement({.Title = "t"}); }},
      {"getdaily", h.OnDailyChallengesError, [&] { h.GetDailyChallenges(); }},
      {"claimdaily", h.OnClaimDailyChallengeError, [&] { h.ClaimDailyChallenge({.Title = "t"}); }},
      {"getreward", h.OnGetRewardError, [&] { h.GetReward(0, 0); }},
      {"getalerts", h.OnGetAlertError, [&] { h.GetAlerts(); }},
  };
  // The rows are const, but the event is a reference, so it can still be subscribed to through
  // them. Requests go one at a time, each failed before the next is sent.
  for (const auto& [verb, event, send] : requests) {
    // Names the row in any failure message, since all rows share the same check.
    SCOPED_TRACE(verb);
    int raised = 0;
    // Listening starts before the request is sent, so no early failure is missed. It is declared
    // after the counter that its callback writes to, and so is destroyed before it.
    const auto listening = event.Subscribe([&] { ++raised; });
    send();
    Fail(verb, "No");
    // Exactly one: 0 means that the failure was lost or went to another event, and 2 that a screen
    // would show the same error twice. EXPECT lets the remaining rows run after a bad one.
    EXPECT_EQ(raised, 1);
  }
}

TEST_F(Requests, TheStoreReplyReplacesTheServersTabsAndKeepsTheOthers) {
  using enum records::StoreOptions;
  LogIn();
  // Three tabs each start with one offer of cost 1, a value that the reply does not use, so old
  // and new offers can be told apart.
  for (const auto tab : {Gems, Hints, Combo})
    Hub().Store.AddStoreInfo(records::StoreInfo{.Cost = 1}, tab);
  // Filled by assignment inside the listener, and so still there to be checked once the event is
  // over.
  records::StoreCatalogue shown;
  const auto listening =
      Hub().OnStoreInfoSuccess.Subscribe([&](const auto& offers) { shown = offers; });
  Hub().GetStoreInfo();
  // The reply speaks of hints alone. That leaves one tab to be replaced, and two that it does not
  // mention but which fare differently below.
  Answer("getstoreinformation", Tag("storeList", Tag("hints", Tag("hint", Tag("cost", "5")))));
  Settle();
  // Gems keeps its offer although the reply is silent about it. Hints holds the offer of cost 5 in
  // place of the one of cost 1, not beside it. Combo is gone altogether, because it is filled from
  // the server and the reply had nothing for it.
  EXPECT_EQ(shown[Gems].size(), 1);
  EXPECT_THAT(shown[Hints], ElementsAre(testing::Field(&records::StoreInfo::Cost, 5)));
  EXPECT_FALSE(shown.Contains(Combo));
}

}  // namespace
}  // namespace hub
