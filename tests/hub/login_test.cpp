// Signing in, losing the server, and finding it again.
#include <thread>

#include "base/log.h"
#include "hub/hub_test.h"
#include "platform/preferences.h"
#include "state/app_data.h"

namespace hub {
namespace {

using records::MenuState;
using support::XmppPeer;
using testing::Not;

// The text goes between the tags as it stands, so callers pass plain words that hold no markup of
// their own.
std::string StreamError(std::string_view text) {
  return Tag("stream:error",
             "<text xmlns='urn:ietf:params:xml:ns:xmpp-streams'>" + std::string(text) + "</text>");
}

class Login : public HubTest {
 protected:
  // The flag goes up once the hub has noticed the loss, which takes real time. Settling afterwards
  // lets the rest of that drop be handled before a test moves the clock.
  void WaitForRetryTimer() {
    RunUntil([] { return Hub().IsRetryingLogin(); });
    Settle();
  }

  // The hub must try again after 2 s, and no sooner.
  void ExpectPacedRetry() {
    WaitForRetryTimer();
    // The two passes make 1980 + 20 = 2000 ms. A retry that came early would already have taken
    // the flag down at the check between them.
    Pass(1980ms);
    Settle();
    EXPECT_TRUE(Hub().IsRetryingLogin());
    Pass(20ms);
    RunUntil([] { return !Hub().IsRetryingLogin(); });
  }
};

TEST_F(Login, AFirstStartWithoutNetworkPlaysAsTheDevicesGuest) {
  RestartOffline();
  EXPECT_EQ(screens.menu, MenuState::SelectWorld);
  EXPECT_EQ(Hub().CurrentUser()->FriendJid()->Str(),
            std::string(kGuest) + "@guest.game.example/TAZU");
  EXPECT_EQ(base::Use<platform::Preferences>().GetString("PlayerName"), "guest_89abcdef");
  // The last two numbers are the world and the level, as 1_0_49 after StoreProgress(0, 49) shows
  // in the next test. With nothing stored the level reads -1.
  EXPECT_EQ(Progress(), "1_0_-1");
  EXPECT_EQ(Hub().CurrentUser()->MaxLives(), 5);
  EXPECT_EQ(lives.timer_starts, 1);
  // What is saved on the device names the guest, but must not contain the raw device id.
  EXPECT_THAT(game.Read("UserData").value(),
              testing::AllOf(HasSubstr(kGuest), Not(HasSubstr(kDeviceId))));
}

TEST_F(Login, AGuestSendsItsRequestsInOrderAndKeepsItsProgress) {
  StoreProgress(0, 49);
  StoreProgress(1, 3);
  // Replies have to be in place before LogIn, because these requests go out during the login
  // itself.
  replies["gamestuff"] = Tag("challenge_cost", "25");
  replies["getcurrentuserinfo"] = Tag("user_id", kGuestJid) + Tag("total_level_played", "7");
  // ElementsAre fixes order and number alike, so a request that is added, dropped or moved fails
  // here.
  EXPECT_THAT(LogIn(), ElementsAre("devicetoken", "vcards", "gamestuff", "getachievements",
                                   "getcurrentuserinfo", "getplayerprogresslevelscreen",
                                   "geteditorspuzzles", "getcurrentlevelsethash"));
  EXPECT_EQ(screens.menu, MenuState::SelectWorld);
  // Each stored world has its own entry, joined by a bar. The higher of the two, world 1, gives
  // HighestUnlockedWorld below.
  EXPECT_EQ(Progress(), "1_0_49|1_1_3");
  EXPECT_EQ(Hub().HighestUnlockedWorld, 1);
  EXPECT_EQ(Hub().CurrentUser()->FriendName(), "guest_89abcdef");
  EXPECT_EQ(Hub().CurrentUser()->TotalLevelPlayed(), 7);
  EXPECT_EQ(state::AppData::CHALLENGE_COST, 25);

  // A second gamestuff answer arrives after the login is over. Had it reported an event again, the
  // list below would hold a third entry.
  Hub().GetGameStuff();
  Answer("gamestuff", "");
  Settle();
  EXPECT_THAT(screens.events, ElementsAre("User Level", "First app launch"));
}

TEST_F(Login, ASocialPlayerAsksForFriendsInPlaceOfSendingACard) {
  // Compared with the guest's list, leaderboard, getchallenges and getalerts stand where vcards
  // stood. The rest is the same and in the same order.
  EXPECT_THAT(LogIn(kSocialJid),
              ElementsAre("devicetoken", "leaderboard", "getchallenges", "getalerts", "gamestuff",
                          "getachievements", "getcurrentuserinfo", "getplayerprogresslevelscreen",
                          "geteditorspuzzles", "getcurrentlevelsethash"));
  EXPECT_TRUE(Hub().IsFacebookLoggedIn());
}

TEST_F(Login, AServerThatFailsEveryRequestAndGrantsNoAddressStillLetsThePlayerPlay) {
  // One assignment marks three requests to fail, two of them at the very end of the login
  // sequence, so the menu must open without their data.
  replies["gamestuff"] = replies["geteditorspuzzles"] = replies["getcurrentlevelsethash"] = kFail;
  LogIn("");
  EXPECT_EQ(screens.menu, MenuState::SelectWorld);
  EXPECT_EQ(lives.timer_starts, 1);
  // With no address granted, the player still carries the guest's id.
  EXPECT_EQ(Hub().CurrentUser()->FriendId(), kGuest);
}

TEST_F(Login, FourFailuresOfAnyKindLeadToOfflinePlayAndTheGameComesBackByItself) {
  StoreProgress(0, 4);
  const std::string header(XmppPeer::kHeader);
  const std::string refusal = header + "<failure xmlns='urn:ietf:params:xml:ns:xmpp-sasl'/>";
  Hub().ShowLoginPage();
  // Four ways to fail: a connection closed without a word, a refused sign-in, and two stream
  // errors. Only the empty answer is followed by a close from the server; for the others the text
  // alone must make the hub give up the attempt.
  for (const std::string& answer : {std::string(), refusal, header + StreamError("Go away"),
                                    header + StreamError("Replaced by new connection")}) {
    // Checked before each of the four attempts, so it also proves that three failures are not yet
    // enough to leave the login page.
    EXPECT_EQ(screens.menu, MenuState::LogIn);
    peer.AcceptLogin();
    peer.Write(answer);
    if (answer.empty()) peer.Close();
    ExpectPacedRetry();
  }
  EXPECT_EQ(screens.menu, MenuState::SelectWorld);
  EXPECT_EQ(Progress(), "1_0_4");

  // Nothing here asks for a login. The server merely accepts one, so the attempt must come from
  // the hub while the player is already in offline play.
  AcceptLogin();
  EXPECT_EQ(Hub().CurrentUser()->FriendId(), kGuest);
  EXPECT_EQ(Progress(), "1_0_4");
}

// An answer to the login too large to be read fails it as a server that is down does, at whatever
// step it comes, and each says so once in the log.
TEST_F(Login, AnswersTooLargeForTheLoginLeadToOfflinePlayAsSoonAsFailuresDo) {
  std::vector<std::string> refusals;
  const auto watching = base::LineLogged().Subscribe([&](base::LogLevel, const std::string& line) {
    if (line.find("larger than") != line.npos) refusals.push_back(line);
  });
  const std::string header(XmppPeer::kHeader);
  // 9 << 20 is 9 * 1,048,576 = 9,437,184 characters, put into one element of each answer below.
  const std::string text(9 << 20, 'x');
  const std::string sasl = " xmlns='urn:ietf:params:xml:ns:xmpp-sasl'";
  Hub().ShowLoginPage();
  // One oversized answer for each step: the list of mechanisms, the challenge, the success and the
  // result of the bind.
  for (const std::string& answer :
       {"<stream:features><mechanisms" + sasl + "><mechanism>" + text + "</mechanism>" +
            "</mechanisms></stream:features>",
        "<challenge" + sasl + ">" + text + "</challenge>",
        "<success" + sasl + "><jid>" + text + "</jid></success>",
        "<iq type='result' id='bind_1'>" + Tag("bind", text) + "</iq>"}) {
    EXPECT_EQ(screens.menu, MenuState::LogIn);
    peer.AcceptLogin();
    // A good success follows the oversized answer in the same write. A client that only skipped
    // what it could not read would then log in, and no retry would fall due.
    peer.Write(header + answer + XmppPeer::Success(kGuestJid));
    ExpectPacedRetry();
  }
  EXPECT_EQ(screens.menu, MenuState::SelectWorld);
  EXPECT_FALSE(Hub().isUserLoggedIn);
  EXPECT_THAT(refusals, testing::SizeIs(4));
  // The frame's own complaints are still repeated among the routine steps.
  base::LogWarning("A list larger than the screen");
  // Four refusals and two more from the single warning above make six: that warning reaches the
  // listener twice, whereas each refusal reached it once.
  EXPECT_THAT(refusals, testing::SizeIs(6));
}

TEST_F(Login, AnotherAccountDoesNotInheritTheWorldsOfTheOneBefore) {
  // World 2 belongs to whoever played on this device before the social account signs in. That
  // account has no progress of its own here, so it must start from world 0.
  StoreProgress(2, 0);
  Hub().OfflineLoggedIn();
  EXPECT_EQ(Hub().HighestUnlockedWorld, 2);
  LogIn(kSocialJid);
  EXPECT_EQ(Hub().HighestUnlockedWorld, 0);
}

TEST_F(Login, ADropKeepsThePlayersName) {
  LogIn();
  peer.Close();
  WaitForRetryTimer();
  EXPECT_EQ(Hub().CurrentUser()->FriendName(), "guest_89abcdef");
  // The name is checked while the retry is pending and again after it. These two seconds are the
  // hub's own delay, so the new login needs no call from the test.
  Pass(2s);
  AcceptLogin();
  EXPECT_EQ(Hub().CurrentUser()->FriendName(), "guest_89abcdef");
}

TEST_F(Login, TicksThatPiledUpInAPauseCountOnce) {
  LogIn();
  const auto player = Hub().CurrentUser();
  peer.Close();
  WaitForRetryTimer();
  // While the stage is paused the clock moves 6 * 2 s = 12 s, enough for six retry periods to fall
  // due with no frame to handle them.
  stage->SetPaused(true);
  for (int tick = 0; tick < 6; ++tick) {
    clock.Advance(2s);
    // A real pause, since the test clock does not make other threads run. It gives them time to
    // act on each step before the next one is added.
    std::this_thread::sleep_for(5ms);
  }
  stage->SetPaused(false);
  // Counted one by one, six ticks would exceed the four failures that lead to offline play. The
  // player must therefore be the same as before the pause.
  EXPECT_EQ(Hub().CurrentUser(), player);
  AcceptLogin();
}

TEST_F(Login, EveryDropTakesTheSpinnerDownAndFailsTheRequestsAroundItOnce) {
  LogIn();
  int failures = 0;
  const auto listening = Hub().OnUseHintError.Subscribe([&] { ++failures; });
  const auto use_hint = [] { Hub().UseHint({.Type = records::HintTypes::ALLSTEPS, .Count = 1}); };
  // Odd drops come from the server and even ones from the game. A login in between gives each
  // round a live connection to lose.
  for (int drop = 1; drop <= 6; ++drop) {
    screens.spinner = true;
    use_hint();
    // Waiting until the server has read the request makes sure that it is under way, and not still
    // unsent, when the connection goes.
    peer.ReadStanzaWith("usehint");
    // The server drops the connection, or the game closes it as it does when the network goes.
    if (drop % 2) {
      peer.Close();
    } else {
      Hub().DoLogout(false);
    }
    // Before the hub has heard of the close, as a screen may ask in the same frame.
    use_hint();
    WaitForRetryTimer();
    EXPECT_FALSE(screens.spinner);
    // Each round fails two requests, one sent before the close and one just after it, so the total
    // after the third drop is 6. A request failed twice, or never, would break the count.
    EXPECT_EQ(failures, 2 * drop);
    Pass(2s);
    AcceptLogin();
  }
}

TEST_F(Login, ALogoutWhileARetryIsDueIsNotUndoneByIt) {
  LogIn(kSocialJid);
  peer.Close();
  WaitForRetryTimer();
  // The connection is gone already, so nothing more is heard of it.
  Hub().DoLogout(true);
  Settle();
  EXPECT_FALSE(Hub().IsRetryingLogin());
  // Three more retry periods pass, with frames in each to act on them. A timer that outlived the
  // logout would sign the player in again during one of these.
  for (int tick = 0; tick < 3; ++tick) {
    Pass(2s);
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_TRUE(Hub().isLoggedOut());
  }
  EXPECT_FALSE(Hub().IsBusy());
}

TEST_F(Login, ALogoutThatTheNextLoginOvertakesIsNoDrop) {
  LogIn(kSocialJid);
  Hub().DoLogout(true);
  // The session has closed, and the hub has not yet heard of it.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!Hub().isLoggedOut() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(Hub().isLoggedOut());
  // The new login starts while news of the old session's end is still waiting. The frames that
  // follow deliver it, and it must not be taken for a loss of the new session.
  Hub().DoLogin();
  for (int frame = 0; frame < 5; ++frame) Frame();
  EXPECT_FALSE(Hub().IsRetryingLogin());
  AcceptLogin(kSocialJid);
}

TEST_F(Login, MaintenanceMeansOfflinePlayWithNoRetry) {
  http.Serve(kMaintenanceUrl, "true");
  int notices = 0;
  const auto listening = Hub().OnInMaintainanceMode.Subscribe([&] { ++notices; });
  // With nobody listening the login cannot connect, and that failure is what makes the hub look at
  // the maintenance page served above.
  peer.StopListening();
  Hub().ShowLoginPage();
  Settle();
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(screens.menu, MenuState::SelectWorld);
  EXPECT_FALSE(Hub().IsRetryingLogin());
}

TEST_F(Login, ALogoutWhileMaintenanceIsCheckedLeavesTheLoginPanelUp) {
  LogIn(kSocialJid);
  http.Serve(kMaintenanceUrl, "true");
  peer.StopListening();
  peer.Close();
  // Once the request is recorded, the check is under way. The logout then falls between the
  // question and the handling of its answer.
  RunUntil([&] { return !http.requested.empty(); });
  Hub().DoLogout(true);
  // The panel is set by hand so that a late answer shows: had it still led to offline play, the
  // menu would have changed to SelectWorld.
  screens.menu = MenuState::LogIn;
  Settle();
  EXPECT_EQ(screens.menu, MenuState::LogIn);
  EXPECT_FALSE(Hub().IsRetryingLogin());
}

TEST_F(Login, AMaintenanceCheckThatHangsIsGivenUpAfterFiveSeconds) {
  http.Stall(kMaintenanceUrl);
  peer.StopListening();
  Hub().ShowLoginPage();
  Settle();
  // 4.9 s and then 5.1 s lie on either side of the limit. Once the check is given up, the failure
  // counts as an ordinary one and a retry falls due.
  Pass(4900ms);
  EXPECT_FALSE(Hub().IsRetryingLogin());
  Pass(200ms);
  EXPECT_TRUE(Hub().IsRetryingLogin());
}

TEST_F(Login, TheSessionFollowsTheNetworkAlsoForASocialPlayer) {
  LogIn(kSocialJid);
  std::vector<bool> reports;
  const auto listening =
      Hub().OnNetworkStateChange.Subscribe([&](bool up) { reports.push_back(up); });
  network.SetReachable(false);
  Settle();
  // The same loss is told a second time, by another way. The reports below must still hold one
  // false and one true.
  Hub().OnNetworkChange("false");
  Pass(2s);
  Settle();
  EXPECT_TRUE(Hub().isLoggedOut());

  network.SetReachable(true);
  AcceptLogin(kSocialJid);
  EXPECT_THAT(reports, ElementsAre(false, true));
  // No scene change is recorded: losing the network does not send a social player back to the
  // menu, as signing in elsewhere does.
  EXPECT_THAT(screens.calls, IsEmpty());
}

TEST_F(Login, AfterAnOfflineStartTheSavedAccountGoesOnlineWithItsPassword) {
  Hub().ShowLoginPage();
  // The login is played step by step here because AcceptLogin returns the credentials that the
  // game sent, and they are compared after the restart.
  const std::string credentials = peer.AcceptLogin();
  peer.Write(std::string(XmppPeer::kHeader) + XmppPeer::Success(kSocialJid));
  RunUntil([] { return Hub().isUserLoggedIn; });

  RestartOffline();
  EXPECT_EQ(Hub().CurrentUser()->FriendId(), "ann");
  network.SetReachable(true);
  // The return of the network alone starts this login. Equal credentials show that the saved
  // account is used and no new guest is made.
  EXPECT_EQ(peer.AcceptLogin(), credentials);
}

TEST_F(Login, SigningInElsewhereResetsASocialPlayerButNotAGuest) {
  LogIn();
  peer.Write(StreamError("Replaced by new connection"));
  RunUntil([] { return !Hub().isUserLoggedIn; });
  EXPECT_THAT(toasts.queued, IsEmpty());
  EXPECT_EQ(screens.menu, MenuState::SelectWorld);
  ExpectPacedRetry();

  AcceptLogin(kSocialJid);
  // Play and world 2 are set so that the reset has something to undo: a scene to leave and a world
  // to put back to 0.
  game->currentScene = records::CurrentScene::Play;
  Hub().HighestUnlockedWorld = 2;
  peer.Write(StreamError("Replaced by new connection"));
  RunUntil([] { return !Hub().isUserLoggedIn; });
  EXPECT_THAT(screens.calls, ElementsAre("SwitchToMenuScene"));
  EXPECT_THAT(toasts.queued, ElementsAre("User has signed in from other location"));
  EXPECT_EQ(screens.menu, MenuState::LogIn);
  EXPECT_EQ(Hub().HighestUnlockedWorld, 0);
  AcceptLogin();
}

TEST_F(Login, ALogoutBeforeThereIsAPlayerEndsTheAttemptForGood) {
  Hub().ShowLoginPage();
  // The server has taken the credentials but never answers them, so the logout comes when no
  // player exists yet.
  peer.AcceptLogin();
  Hub().DoLogout(true);
  Settle();
  EXPECT_TRUE(Hub().isLoggedOut());
  EXPECT_FALSE(Hub().IsRetryingLogin());
}

}  // namespace
}  // namespace hub
