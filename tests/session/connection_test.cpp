/*
 * Takes a session through login, keep-alive, drop and logout against a peer the test scripts, and
 * checks how each close is reported and what becomes of requests still waiting. Open completes a
 * login; tests that stop part of the way call DoLogin and drive the peer themselves. Time moves by
 * Pass or the clock, often in steps that bracket a limit: still open just before it, closed after.
 * A close shows up in logged_out, and GetDoLogout then tells a final one from one that is to be
 * retried.
 */
#include <filesystem>

#include "base/text.h"
#include "session/session_test.h"
#include "support/log_watch.h"

namespace session {
namespace {

using namespace std::chrono_literals;
using support::XmppPeer;
using xmpp::TalkSocketAddress;
using enum xmpp::XmppError;
using enum xmpp::XmppState;

using Connection = SessionTest;

std::string Ping(std::string_view id) {
  return R"(<iq type="get" id=")" + std::string(id) + R"("><query xmlns="google:relay"/></iq>)";
}

std::string StreamError(const std::string& text) {
  return "<stream:error><text xmlns='urn:ietf:params:xml:ns:xmpp-streams'>" + text +
         "</text></stream:error>";
}

std::ptrdiff_t ThreadCount() {
  // Linux lists one entry per live thread here, and the empty braces make the end iterator.
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

TEST_F(Connection, OpensWithListenersInPlaceThenAnnouncesItself) {
  Heard<std::string> events;
  const auto log = events.Recorder();
  // States and the player's id go to one recorder, so that their order relative to each other is
  // checked too.
  jabber.StateChange.Subscribe([this, log] { log(jabber.GetJabberStateString()); }).Detach();
  jabber.LoggedIn.Subscribe([log](const records::Jid& jid) { log(jid.Str()); }).Detach();
  Heard lives(jabber.OnGetCurrentLivesReceived);
  EXPECT_FALSE(jabber.GetMyJid());

  jabber.DoLogin();
  // The lives stanza is handed over with the login, so the session must be listening for it by
  // then.
  peer.LogIn(kPlayer,
             "<iq type='result' id='1'><query "
             "xmlns='tazu:iq:getcurrentlives'><count>3</count></query></iq>");

  EXPECT_EQ(peer.ReadStanzaWith("<presence"),
            R"(<presence><status/><priority>0</priority>)"
            R"(<c xmlns="http://jabber.org/protocol/caps" node="http://game.example/client/caps" )"
            R"(ver="1.0.0.01"/><x xmlns="jabber:x:delay"/><x xmlns="vcard-temp:x:update">)"
            R"(<photo xmlns="vcard-temp:x:update"/></x></presence>)");
  EXPECT_EQ(peer.ReadStanzaWith("relay"), Ping("ping1"));
  EXPECT_EQ(lives.Next(), 3);
  for (const std::string_view event : {"Connecting...", "Logging In...", "Logged In..."}) {
    EXPECT_EQ(events.Next(), event);
  }
  EXPECT_EQ(events.Next(), kPlayer);
  EXPECT_EQ(jabber.GetMyJid(), records::Jid(kPlayer));

  peer.Close();
  EXPECT_EQ(events.Next(), "Logged Out...(will retry)");
  EXPECT_FALSE(jabber.GetJabberStatus().Available);
}

TEST_F(Connection, PingsTwiceThenPausesAndClosesWhenAReplyIsMissed) {
  Open();
  // The second copy of the reply has to be ignored: only one further ping follows, and then
  // silence.
  peer.Write("<iq type='result' id='ping1'/><iq type='result' id='ping1'/>");
  EXPECT_EQ(peer.ReadStanza(), Ping("ping2"));
  peer.Write("<iq type='result' id='ping2'/>");
  Pass(30s);
  EXPECT_TRUE(peer.StaysSilent());
  Pass(5s);
  EXPECT_EQ(peer.ReadStanza(), Ping("ping3"));

  // Ping3 goes unanswered. The connection outlasts 30 seconds and is closed by 35, with a retry to
  // come.
  Pass(30s);
  EXPECT_EQ(jabber.GetJabberState(), STATE_OPEN);
  Pass(5s);
  logged_out.Next();
  EXPECT_FALSE(jabber.GetDoLogout());
}

TEST_F(Connection, ASinglePingWaitsFifteenSecondsForAnyReply) {
  Open();
  jabber.StartSinglePing();
  EXPECT_EQ(peer.ReadStanza(), Ping("pingx"));
  // An error is a reply too. Had it not counted, the first ping would have closed the connection
  // within the 20 seconds that pass before it is found still open.
  peer.Write("<iq type='error' id='pingx'/>");
  Push("tazu:iq:getcurrentlives", "");
  Pass(5s);
  jabber.StartSinglePing();
  Pass(15s);
  EXPECT_EQ(jabber.GetJabberState(), STATE_OPEN);
  Pass(5s);
  logged_out.Next();
}

TEST_F(Connection, AnUnansweredRequestTimesOutOnceAndTheNextLoginCarriesOn) {
  Heard failed(jabber.OnUseHintError);
  Heard lives(jabber.OnGetCurrentLivesReceived);
  peer.Reply(Open());
  peer.ReadStanzaWith("ping2");
  // Taken with one connection up, to show after the next login that the old one's threads have
  // ended.
  const auto threads = ThreadCount();
  Pass(10s);

  jabber.UseHint({.Count = 1});
  EXPECT_EQ(XmppPeer::AttrOf(peer.ReadStanza(), "id"), "UseHint0");
  Pass(30s);
  EXPECT_EQ(failed.Count(), 0);
  Pass(5s);
  logged_out.Next();
  EXPECT_EQ(failed.Next(), "Timeout");
  EXPECT_FALSE(jabber.GetDoLogout());

  Open();
  WaitUntil([&] { return ThreadCount() == threads; });
  jabber.UseHint({.Count = 1});
  // The count goes on across logins, so this request doesn't share an id with the one that timed
  // out.
  EXPECT_EQ(XmppPeer::AttrOf(peer.ReadStanza(), "id"), "UseHint1");
  Push("tazu:iq:getcurrentlives", "<count>2</count>");
  // One push is heard once although there were two logins. Count includes what Next has already
  // taken, so the failure below still counts as 1.
  EXPECT_EQ(lives.Count(), 1);
  EXPECT_EQ(failed.Count(), 1);
}

// The game hears of a close a frame or more after the worker, and a screen may ask for something
// in between. Whatever it asked for must still end, or its spinner would wait for good.
TEST_F(Connection, ARequestPostedAsTheConnectionEndsStillFailsOnce) {
  Heard failed(jabber.OnUseHintError);
  const struct {
    std::string_view ending;
    std::function<void()> end;
    bool fails;
  } cases[] = {
      // Closed by the time the request is posted, though only the session knows so yet.
      {"dropped by the server",
       [&] {
         peer.Close();
         logged_out.Next();
       },
       true},
      // Still open as the request is posted, and closed by the time the worker comes to it.
      {"closed like a drop", [&] { jabber.DoLogout(false); }, true},
      {"the player's logout", [&] { jabber.DoLogout(true); }, false},
  };
  std::size_t failures = 0;
  for (const auto& [ending, end, fails] : cases) {
    SCOPED_TRACE(ending);
    Open();
    end();
    jabber.UseHint({.Count = 1});
    // The third case has no failure to wait for, so the end of the request is seen by the session
    // no longer being busy.
    WaitUntil([&] { return !jabber.IsBusy(); });
    failures += fails;
    EXPECT_EQ(failed.Count(), failures);
  }
  for (; failures > 0; --failures) EXPECT_EQ(failed.Next(), "Timeout");
}

TEST_F(Connection, RetriesOnlyTheClosesThatMayEndDifferently) {
  const std::string header(XmppPeer::kHeader);
  const std::string open = header + XmppPeer::Success(kPlayer);
  // A stream error with the same text is retried once the login is through and final before it.
  // After the login, the replacement notice is final and gets subcode 100. A header without its id
  // ends in ERROR_VERSION.
  const struct {
    std::string server_says;
    xmpp::XmppError error;
    int subcode;
    bool retried;
  } cases[] = {
      {open + StreamError("Replaced by new connection"), ERROR_STREAM, 100, false},
      {open + StreamError("Going down"), ERROR_STREAM, 0, true},
      {header + StreamError("Going down"), ERROR_STREAM, 0, false},
      {header + "<failure xmlns='urn:ietf:params:xml:ns:xmpp-sasl'/>", ERROR_UNAUTHORIZED, 0,
       false},
      {base::ReplaceAll(header, "id='1'", ""), ERROR_VERSION, 0, false},
      {header + "<a></b>", ERROR_XML, 0, true},
      {open, ERROR_CONNECTION_CLOSED, 0, true},
  };
  for (const auto& ending : cases) {
    SCOPED_TRACE(ending.server_says);
    jabber.DoLogin();
    peer.AcceptLogin();
    peer.Write(ending.server_says);
    // This case sends no ending of its own. The ping is awaited first, so that the session is
    // fully open when the peer drops it.
    if (ending.server_says == open) {
      peer.ReadStanzaWith("relay");
      peer.Close();
    }
    const LoggedOutEventArgs close = logged_out.Next();
    EXPECT_EQ(close.error, ending.error);
    EXPECT_EQ(close.subcode, ending.subcode);
    EXPECT_EQ(close.checkMaintainance, ending.retried);
    EXPECT_EQ(jabber.GetDoLogout(), !ending.retried);
    EXPECT_FALSE(close.player_logged_out);
  }
  EXPECT_EQ(logged_out.Count(), std::size(cases));
}

TEST_F(Connection, GivesUpOnAConnectAfterFifteenSecondsAndFailsWhatWaitedForIt) {
  Heard failed(jabber.OnGetAlertError);
  peer.StallConnects();
  jabber.DoLogin();
  jabber.GetAlerts();
  Pass(10s);
  EXPECT_EQ(jabber.GetJabberState(), STATE_START);
  Pass(5s);
  EXPECT_EQ(logged_out.Next().error, ERROR_NONE);
  EXPECT_FALSE(jabber.GetDoLogout());
  EXPECT_EQ(failed.Next(), "Timeout");
}

TEST_F(Connection, GivesUpOnASilentServerAfterThirtySecondsAndRetries) {
  jabber.DoLogin();
  peer.AcceptLogin();
  Pass(25s);
  EXPECT_EQ(jabber.GetJabberState(), STATE_OPENING);
  Pass(5s);
  logged_out.Next();
  EXPECT_FALSE(jabber.GetDoLogout());
}

TEST_F(Connection, TriesEachCachedAddressBeforeSuspectingMaintenance) {
  // Nothing listens on either.
  for (const char* ip : {"127.0.0.2", "127.0.0.3"}) {
    // With two dead addresses, the first failure leaves one to try, and only the second suspects
    // maintenance. The Open at the end shows that neither stands in the way after that.
    TalkSocketAddress::AddCachedHost("game.example", *xmpp::IpAddress::Parse(ip));
  }
  jabber.DoLogin();
  EXPECT_FALSE(logged_out.Next().checkMaintainance);
  jabber.DoLogin();
  EXPECT_TRUE(logged_out.Next().checkMaintainance);
  Open();
}

TEST_F(Connection, ThePlayersLogoutIsFinalAndFailsNoRequest) {
  Heard failed(jabber.OnGetAlertError);
  Open();
  // Brings the unanswered first ping to 30 seconds, so that the 5 after the logout make it fail as
  // well.
  Pass(30s);
  jabber.GetAlerts();
  peer.ReadStanza();
  // The keep-alive fails at about the same moment.
  jabber.DoLogout(true);
  clock.Advance(5s);
  const LoggedOutEventArgs close = logged_out.Next();
  EXPECT_FALSE(close.checkMaintainance);
  EXPECT_TRUE(close.player_logged_out);
  EXPECT_TRUE(jabber.GetDoLogout());

  jabber.GetAlerts();
  jabber.ForceSetPushToken("token");
  EXPECT_EQ(peer.ReadToEnd(), "");
  jabber.ClearJabber(false);
  EXPECT_EQ(failed.Count(), 0);
}

TEST_F(Connection, ANewLoginEndsTheOldOneWithoutAWord) {
  Heard failed(jabber.OnGetAlertError);
  for (int round = 0; round < 20; ++round) {
    Open();
    jabber.GetAlerts();
    // Odd rounds make sure that the request has reached the peer before the next login ends the
    // session; even rounds leave it to chance.
    if (round % 2) peer.ReadStanza();
  }
  jabber.ClearJabber(false);
  peer.ReadToEnd();
  EXPECT_EQ(jabber.GetJabberState(), STATE_NONE);
  EXPECT_EQ(logged_out.Count() + failed.Count(), 0);
}

TEST_F(Connection, RequestsAndALogoutMayFollowALoginAtOnce) {
  for (int round = 0; round < 20; ++round) {
    jabber.DoLogin();
    jabber.ForceSetPushToken("token");
    jabber.GetAlerts();
    jabber.DoLogout(true);
    logged_out.Next();
    EXPECT_TRUE(jabber.GetDoLogout());
  }
}

TEST_F(Connection, ARequestBeforeTheFirstLoginIsOnlyLogged) {
  const support::LogWatch log;
  jabber.DoLogout(false);
  jabber.GetAlerts();
  EXPECT_TRUE(log.Saw("XXXXXX Jabber main thread is null XXX"));
  Open();
  // The early request isn't kept for the first login.
  EXPECT_TRUE(peer.StaysSilent());
}

}  // namespace
}  // namespace session
