// What a player without a connection, or without a social-network login, is told.
#include "challenges_test.h"

namespace challenges {
namespace {

// A screen that waits for an answer would wait forever if a request made offline ended silently,
// so each request here has to raise its own error signal.
TEST(Offline, EveryRequestThatAScreenWaitsForEndsInItsError) {
  support::GameDriver game({.network = support::Network::kOffline});
  auto& hub = hub::Hub();
  // Pairs an error signal with the request that must raise it. The signal is held by reference,
  // because a subscription to a copy would hear nothing from the hub. A new request is covered by
  // adding a row.
  const std::pair<base::Signal<std::string>&, std::function<void()>> requests[] = {
      {hub.OnAchievementListError, [&] { hub.GetAchievementsList(); }},
      {hub.OnClaimAchievementError, [&] { hub.ClaimAchievement({}); }},
      {hub.OnDailyChallengesError, [&] { hub.GetDailyChallenges(); }},
      {hub.OnClaimDailyChallengeError, [&] { hub.ClaimDailyChallenge({}); }},
      {hub.OnSendChallengeError, [&] { hub.SendChallenge("ann", "7", 1); }},
      {hub.OnAcceptChallengeError, [&] { hub.NotifyChallengeAccepted("ann", "7"); }},
      {hub.OnRetryChallengeError, [&] { hub.RetryChallenge("ann", "7"); }},
      {hub.OnChallengeCompletedNotifyError, [&] { hub.NotifyChallengeCompleted({}); }},
      {hub.OnGetSentChallengesError, [&] { hub.GetChallengedPuzzles(Side::SENT); }},
      {hub.OnGetReceivedChallengesError, [&] { hub.GetChallengedPuzzles(Side::RECEIVED); }},
      {hub.OnWonChallengeResultError,
       [&] { hub.GetChallengeResult(records::ChallengeResultType::WIN); }},
      {hub.OnGetAskForLifeFriendsError, [&] { hub.GetAskForLifeFriends(); }},
      {hub.OnAskLifeError, [&] { hub.AskLife("ann"); }},
      {hub.OnGetReceivedLivesFromFriendsError, [&] { hub.GetReceivedLivesFromFriends(); }},
      {hub.OnRedeemLifeError, [&] { hub.RedeemLife({}); }},
      {hub.OnGiveLifeError, [&] { hub.GiveLife("ann", true); }},
      {hub.OnGetAlertError, [&] { hub.GetAlerts(); }},
      {hub.OnLeaderBoardError, [&] { hub.getLeaderBoard(); }}};
  for (int row = 0; const auto& [failed, send] : requests) {
    std::vector<std::string> errors;
    // Declared after the vector it writes to, and so destroyed before it.
    const auto listening = failed.Subscribe([&](const std::string& why) { errors.push_back(why); });
    send();
    game.RunFor(0.1s);
    // Exactly one error is accepted: none would leave the screen waiting, and two would report the
    // failure twice. The row number counts from 0 in table order.
    EXPECT_THAT(errors, testing::ElementsAre("Timeout")) << "row " << row;
    ++row;
  }
}

// The default setup has no social login, so each button must end in the login prompt.
TEST(Guest, IsAskedToLogInByEverySocialButton) {
  support::GameDriver game;
  for (const char* button : {"Community", "Leaderboard", "Challenges", "Alerts"}) {
    SCOPED_TRACE(button);
    game.Tap(button);
    game.RunUntilShown("Please login with facebook.", 1s);
    game.Back();
    // The prompt has to be gone before the next button, or the wait for that one would be met by
    // the old message.
    game.RunUntil([&] { return !game.Shows("Please login with facebook."); }, 1s);
  }
}

}  // namespace
}  // namespace challenges
