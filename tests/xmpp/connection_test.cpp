/*
 * Runs a real client on a worker thread against a peer on the loopback address that plays the
 * server, and checks the bytes sent, the states passed and what became of each request. Login
 * holds both ends: a test posts work to the worker, writes or reads as the server, then waits for
 * a state or for lines in the log. Request and Listener are the tasks that write those lines.
 * States and log are filled while the worker runs, so a test looks at them once it has settled or
 * stopped, or through a job run on it.
 */
#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>
#include <mutex>

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "support/xmpp_peer/xmpp_peer.h"
#include "worker.h"
#include "xmpp/protocol/xmpp_engine.h"
#include "xmpp/protocol/xmpp_pump.h"
#include "xmpp/protocol/xmpp_socket.h"
#include "xmpp/protocol/xmpp_task.h"
#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {
namespace {

using namespace std::chrono_literals;
using records::Jid;
using support::XmppPeer;
using testing::ElementsAre;
using enum XmppError;
using enum XmppState;
using Log = std::vector<std::string>;

constexpr QName kQuery{"test", "query"};
constexpr std::string_view kPlayer = "ann@guest.game.example/Tazu";
const std::string kHeader(XmppPeer::kHeader);
// What the server has to send for a login to reach STATE_OPEN.
const std::string kOpened = kHeader + XmppPeer::Success(kPlayer);

// The text goes in as it is, so a caller must escape it first. The fixed id lets a test recognise
// the refusal of a push.
std::string Push(const std::string& text, const std::string& from = "svc.game.example") {
  return "<iq type='set' id='p' from='" + from + "'><query xmlns='test'>" + text + "</query></iq>";
}

// Sends one query and logs how it ended: with an answer, a timeout or the loss of the connection.
// Each ending has its own wording, so an exact match on the log also shows that no second ending
// followed.
class Request : public XmppTask {
 public:
  Request(Task& parent, Log& log, std::string text)
      : XmppTask(parent, HL_SINGLE), log_(log), text_(std::move(text)) {
    SetTimeoutSeconds(30);
    Timeout.Subscribe([this] { log_.push_back("Timeout"); }).Detach();
  }

  // Returning true claims the stanza; false leaves it to others. The stanza is queued here and
  // taken by ProcessResponse. A reply without a query, or one whose content was dropped, is logged
  // as "answer " with nothing after it.
  bool HandleStanza(const XmlElement& stanza) override {
    if (!MatchResponseIqFromArbitrary(stanza, JID_EMPTY, TaskID)) return false;
    QueueStanza(stanza);
    log_.push_back("answer " + stanza.TextNamed(kQuery));
    return true;
  }

 private:
  // A failed send ends the task at once, as no reply could come to wake it.
  TaskState ProcessStart() override {
    XmlElement iq = MakeIq(STR_GET, Jid("table@rooms.example"), TaskID);
    iq.AddChild(kQuery, text_);
    return SendStanza(iq) == XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
  }
  // Blocks for as long as HandleStanza has queued nothing.
  TaskState ProcessResponse() override { return NextStanza() ? STATE_DONE : STATE_BLOCKED; }
  // Runs before the Timeout event is raised, so the log shows "OnTimeout" and then "Timeout".
  TaskState OnTimeout() override {
    log_.push_back("OnTimeout");
    return STATE_DONE;
  }
  // Reached when the connection ends while the request waits, and also when it is started after
  // that end.
  void OnUnanswered() override { log_.push_back("unanswered " + text_); }

  Log& log_;
  std::string text_;
};

// Claims the server's set requests for the test query and sends no reply. A get is left unclaimed,
// which the refusal test relies on.
class Listener : public XmppTask {
 public:
  Listener(Task& parent, Log& log) : XmppTask(parent, HL_TYPE), log_(log) {}

  bool HandleStanza(const XmlElement& stanza) override {
    if (!MatchRequestIq(stanza, STR_SET, kQuery)) return false;
    log_.push_back("push " + stanza.TextNamed(kQuery));
    return true;
  }

 private:
  // Blocked from the start and never done, so one Listener serves every push of the connection.
  TaskState ProcessStart() override { return STATE_BLOCKED; }

  Log& log_;
};

// A client on its worker, as the session would run it, and the server's end of its connection.
struct Login {
  Login() {
    settings.Server.emplace(*IpAddress::Parse("127.0.0.1"), peer.port());
    client.StateChange
        .Subscribe([this](XmppState state) {
          states.push_back(state);
          // Started inside the state change, so that a push arriving in the same bytes as the
          // login's success already finds its handler.
          if (state == STATE_OPEN) client.Spawn<Listener>(log).Start();
        })
        .Detach();
  }

  void Begin() {
    // The pump is driven from the worker's thread, so the login is posted and Begin returns before
    // it has run.
    worker.Post([this] { pump.DoLogin(settings, std::make_unique<XmppSocket>()); });
  }

  void Open() {
    Begin();
    peer.LogIn(kPlayer);
    AwaitState(STATE_OPEN);
  }

  // The text is captured by value because the job runs after Ask has returned. Asking before the
  // login is done is allowed: the request waits for the stream to open.
  void Ask(std::string text = "") {
    worker.Post([this, text] { client.Spawn<Request>(log, text).Start(); });
  }

  // Looks at the latest state alone, and the list is empty until the first change.
  void AwaitState(XmppState state) {
    worker.Await([&] { return !states.empty() && states.back() == state; });
  }

  // The log, once it has `count` lines and the worker has nothing left to do.
  Log AwaitLog(std::size_t count) {
    // The count is a minimum. Settling afterwards lets surplus lines in, so a test that compares
    // the whole log notices them; a count of 0 serves to show that nothing was logged. The copy is
    // made on the worker, which writes the log.
    worker.Await([&] { return log.size() >= count; });
    worker.Settle();
    Log copy;
    worker.Run([&] { copy = log; });
    return copy;
  }

  // Why the stream closed, having checked that this was announced once.
  XmppError AwaitClose(int* subcode = nullptr) {
    AwaitState(STATE_CLOSED);
    worker.Settle();
    // With the worker stopped, the test's thread may read states, log and client directly. Nothing
    // can be posted usefully after this, so it comes last in a test.
    worker.thread.Stop();
    EXPECT_EQ(std::ranges::count(states, STATE_CLOSED), 1);
    return client.GetError(subcode);
  }

  // The order of the members matters: settings need the peer's port, the pump needs the worker's
  // thread, and client refers into the pump. Destruction runs backwards, so the pump and its tasks
  // go before the worker, and before the log and states they write to.
  XmppPeer peer;
  XmppClientSettings settings{.User = "ann",
                              .Host = "guest.game.example",
                              .Pass = "pässword",
                              .Resource = "Tazu",
                              .Platform = "android",
                              .Version = "1.36",
                              .Domain = "game.example"};
  std::vector<XmppState> states;
  Log log;
  Worker worker;
  XmppPump pump{worker.thread};
  XmppClient& client = pump.client();
};

TEST(Connection, LogsInWithExactlyTheseBytes) {
  // Single bytes and then large pieces: the result must not depend on how the stream is cut.
  for (const std::size_t piece : {1, 10000}) {
    Login login;
    login.Begin();
    login.Ask("early");
    EXPECT_EQ(
        login.peer.AcceptLogin(),
        base::ReplaceAll(R"(<stream:stream to="guest.game.example" xml:lang="*" version="1.0" )"
                         R"(oversion="2.0" xmlns:stream="http://etherx.jabber.org/streams" )"
                         "xmlns=\"jabber:client\">\r\n<vonskauth $><resource $>Tazu</resource>"
                         R"(<auth $ mechanism="PLAIN">AGFubgBww6Rzc3dvcmQ=</auth>)"
                         "<version $>1.36</version><platform $>android</platform><devicetoken $/>"
                         "</vonskauth>",
                         "$", R"(xmlns="urn:ietf:params:xml:ns:xmpp-sasl")"));
    // The request asked for above is held back until the server has accepted the login.
    EXPECT_TRUE(login.peer.StaysSilent(10ms));

    // The push follows the success in the same run of bytes, with no pause in which a handler
    // could be added.
    login.peer.WriteInPieces(kOpened + Push("at once"), piece);
    EXPECT_EQ(login.peer.ReadStanza(), R"(<iq type="get" to="table@rooms.example" id="0">)"
                                       R"(<query xmlns="test">early</query></iq>)");
    EXPECT_THAT(login.AwaitLog(1), ElementsAre("push at once"));
    EXPECT_THAT(login.states, ElementsAre(STATE_START, STATE_OPENING, STATE_OPEN));
    EXPECT_EQ(login.client.jid().Str(), kPlayer);
  }
}

TEST(Connection, EachEndingHasItsErrorThoughTheCloseIsRightBehindIt) {
  const std::string sasl = " xmlns='urn:ietf:params:xml:ns:xmpp-sasl'";
  // Each case pairs the server's last bytes with the error they must give. The run of 263,000 dots
  // becomes as many four-byte elements, 1,052,000 bytes, slightly over 1 MiB. The 100,000 nested
  // tags come to 300,000 bytes, far short of the stanza limit, so size is not what ends that
  // stream.
  const std::pair<std::string, XmppError> cases[] = {
      {kHeader + "<failure" + sasl + "/>", ERROR_UNAUTHORIZED},
      {kHeader + "<stream:features/>", ERROR_UNAUTHORIZED},
      {kHeader + "<failure" + sasl + "><missing-username xmlns='google:auth'/></failure>",
       ERROR_MISSING_USERNAME},
      {base::ReplaceAll(kHeader, "id='1'", ""), ERROR_VERSION},
      {kOpened + "<stream:error><text xmlns='urn:ietf:params:xml:ns:xmpp-streams'>"
                 "Replaced by new connection</text></stream:error></stream:stream>",
       ERROR_STREAM},
      {kOpened + "</stream:stream>", ERROR_DOCUMENT_CLOSED},
      // Just more than is read before the parser catches up, so that the close comes meanwhile.
      {kOpened + base::ReplaceAll(std::string(263'000, '.'), ".", "<a/>") + "</stream:stream>",
       ERROR_DOCUMENT_CLOSED},
      {kOpened + "<a></b>", ERROR_XML},
      {kOpened + kHeader, ERROR_XML},
      {kOpened + base::ReplaceAll(std::string(100000, '.'), ".", "<a>"), ERROR_XML},
      {kOpened, ERROR_CONNECTION_CLOSED},
      {"", ERROR_CONNECTION_CLOSED},
  };
  for (const auto& [last_words, error] : cases) {
    Login login;
    login.Begin();
    login.peer.AcceptLogin();
    // The close follows without waiting, so the client may learn of both together. The reason in
    // the bytes must win over the plain ERROR_CONNECTION_CLOSED, which is left for the cases that
    // give no other.
    login.peer.Write(last_words);
    login.peer.Close();
    // Cut to 300 characters because some cases are very long.
    EXPECT_EQ(login.AwaitClose(), error) << last_words.substr(0, 300);
    if (error == ERROR_STREAM) {
      EXPECT_EQ(login.client.GetStreamError()->TextNamed(QN_XSTREAM_TEXT),
                "Replaced by new connection");
    }
  }
}

TEST(Connection, AServerThatCannotBeReachedIsASocketError) {
  int subcode = 0;
  Login refused;
  // The settings already hold the peer's port, so the client tries a port where nothing listens
  // any more, and the system's own error comes back as the subcode.
  refused.peer.StopListening();
  refused.Begin();
  EXPECT_EQ(refused.AwaitClose(&subcode), ERROR_SOCKET);
  EXPECT_EQ(subcode, ECONNREFUSED);

  Login without_ip;
  // An endpoint left at its defaults must fail in the same way instead of leaving the login
  // hanging.
  without_ip.settings.Server.emplace();
  without_ip.Begin();
  EXPECT_EQ(without_ip.AwaitClose(), ERROR_SOCKET);
}

TEST(Connection, DisconnectLetsTheLastStanzaOutButNoEndTag) {
  Login login;
  login.Open();
  // Both calls are in one job, so the disconnect comes right after the send, before the worker
  // turns to another job. The stanza must still be flushed, and the exact comparison below shows
  // that no closing tag follows it.
  login.worker.Post([&] {
    login.pump.SendStanza(XmlElement(QN_PRESENCE));
    login.pump.DoDisconnect();
  });
  EXPECT_EQ(login.peer.ReadToEnd(), "<presence/>");
  EXPECT_EQ(login.AwaitClose(), ERROR_CONNECTION_CLOSED);
}

TEST(Connection, AProgramStartedMeanwhileDoesNotKeepItOpen) {
  Login login;
  login.Open();
  // A child process inherits descriptors not marked close-on-exec. If it held the socket, the
  // connection would outlive the client's close and the peer would not see its end. The child
  // waits for input until pclose, so it is still running at the disconnect.
  const std::unique_ptr<FILE, int (*)(FILE*)> browser(popen("cat", "w"), pclose);
  login.worker.Post([&] { login.pump.DoDisconnect(); });
  EXPECT_EQ(login.peer.ReadToEnd(), "");
}

TEST(Connection, AnUnclaimedRequestIsRefusedAndNothingElseIs) {
  Login login;
  login.Open();
  // Listener took id 0 when the stream opened, so this request had id 1. Discarding it makes the
  // result below a reply that nobody waits for.
  login.worker.Run([&] { login.client.Spawn<Request>(login.log, "").Discard(); });
  login.peer.Write("<iq type='result' id='1'/><message/><iq type='get' id='7' from='x'/>");
  // The first stanza to come back is the refusal of the get, so the result and the message before
  // it drew no answer.
  EXPECT_EQ(login.peer.ReadStanza(),
            R"(<iq type="error" id="7" to="x"><error code="501" type="cancel">)"
            R"(<feature-not-implemented xmlns="urn:ietf:params:xml:ns:xmpp-stanzas"/>)"
            "</error></iq>");
  EXPECT_THAT(login.AwaitLog(0), ElementsAre());
}

TEST(Connection, OnlyTheServerMayAnswerOrPush) {
  Login login;
  login.Open();
  login.Ask();
  const std::string request = login.peer.ReadStanza();
  // The senders are a user of the right domain, a name that merely ends like it, one that merely
  // begins like it, a user at a subdomain and an empty name. The forged replies carry id 1, the
  // waiting request's own, so the sender alone gives them away.
  for (const std::string from :
       {"bob@game.example", "evilgame.example", "game.example.org", "bob@svc.game.example", ""}) {
    login.peer.Write(Push("forged", from));
    login.peer.Write("<iq type='result' id='1' from='" + from + "'/>");
  }
  // Accepted are the domain itself and the player's own account under another resource.
  login.peer.Write(Push("1", "game.example") + Push("2", "ann@guest.game.example/other"));
  login.peer.Reply(request, "<query xmlns='test'>3</query>");
  // Everything forged was written earlier on the same connection, so any of it let through would
  // stand in the log before these lines.
  EXPECT_THAT(login.AwaitLog(3), ElementsAre("push 1", "push 2", "answer 3"));
}

// Starts each test with one request sent and waiting, on a clock that moves when told to.
class Deadline : public testing::Test {
 protected:
  Deadline() {
    login.Open();
    login.Ask();
    request = login.peer.ReadStanza();
    // The stanza can reach the peer before the task has finished its step, so the worker is
    // allowed to come to rest before the clock moves.
    login.worker.Settle();
  }

  // Moving the clock does nothing by itself: a deadline is noticed when the tasks are polled, on
  // the worker.
  void PollAfter(base::Milliseconds time) {
    clock.Advance(time);
    login.worker.Run([&] { login.pump.PollTasks(); });
  }

  // Declared before login, so the clock is in place when the request sets its 30 seconds, and it
  // is destroyed after the login.
  base::ManualClock clock;
  Login login;
  std::string request;
};

TEST_F(Deadline, IsNoticedByTheFirstPollAfterIt) {
  // At exactly 30 seconds the request is not yet late. The polls at 35 and 40 seconds must yield
  // one timeout between them.
  PollAfter(30s);
  EXPECT_THAT(login.AwaitLog(0), ElementsAre());
  PollAfter(5s);
  PollAfter(5s);
  login.AwaitLog(2);
  login.peer.Reply(request);
  login.peer.Close();
  login.AwaitClose();
  // Neither the late reply nor the close adds a line, since the request is already over. The log
  // is read directly because AwaitClose has stopped the worker.
  EXPECT_THAT(login.log, ElementsAre("OnTimeout", "Timeout"));
}

TEST_F(Deadline, AReplyBeforeThatPollIsOnlyASuccess) {
  PollAfter(30s);
  // The time is now 32 seconds, past the deadline, but no poll has seen it. The reply wins, and
  // the poll at 35 seconds finds nothing left to time out.
  clock.Advance(2s);
  login.peer.Reply(request);
  login.AwaitLog(1);
  PollAfter(3s);
  EXPECT_THAT(login.AwaitLog(1), ElementsAre("answer "));
}

TEST(Connection, ADropTellsEachWaitingRequestOnce) {
  Login login;
  login.Open();
  for (const char* text : {"a", "b", "c", "answered"}) login.Ask(text);
  // Answers the last request of the four, so the three older ones are still waiting when the
  // connection drops.
  login.peer.Reply(login.peer.ReadStanzaWith("answered"));
  login.peer.Close();
  login.AwaitLog(4);
  // Asked of a closed connection, it is told at once instead of waiting for its timeout.
  login.Ask("too late");
  EXPECT_THAT(login.AwaitLog(5), ElementsAre("answer ", "unanswered a", "unanswered b",
                                             "unanswered c", "unanswered too late"));
}

TEST(Connection, ALargeStanzaPassesIntactBothWays) {
  // Each dot becomes one piece. The piece is 12 bytes plain (three of ASCII, then characters of 2,
  // 3 and 4), hence 300,000 in all; escaped it is 19 bytes, or 475,000.
  const auto repeat = [](std::string_view piece) {
    return base::ReplaceAll(std::string(25000, '.'), ".", piece);
  };
  const std::string text = repeat("&<\"é€🙂");
  const std::string escaped = repeat("&amp;&lt;\"é€🙂");
  ASSERT_EQ(text.size(), 300000U);

  Login login;
  login.Open();
  login.Ask(text);
  login.peer.read_size = 2000;
  // Waits until the first bytes have arrived. The pause after it leaves them unread, so what the
  // system cannot buffer has to wait on the client's side.
  EXPECT_FALSE(login.peer.StaysSilent(5s));
  std::this_thread::sleep_for(20ms);
  const std::string request = login.peer.ReadUntil("</iq>");
  EXPECT_TRUE(request.ends_with(">" + escaped + "</query></iq>"));

  // 1009 shares no factor with the 19 bytes of an escaped piece, so the cuts fall at each offset
  // within it, in the middle of characters and of entities too.
  login.peer.WriteInPieces(Push(escaped), 1009);
  login.peer.Write(Push(escaped));
  // Compared with == inside EXPECT_TRUE so that a failure does not print hundreds of kilobytes.
  EXPECT_TRUE(login.AwaitLog(2) == Log(2, "push " + text));
}

TEST(Connection, AStanzaPastTheLimitIsRefusedAndTheConnectionGoesOn) {
  // Lines are logged from the worker's thread as well, so the list is locked on both sides.
  std::mutex lines_held;
  std::vector<std::string> lines;
  const auto watching = base::LineLogged().Subscribe([&](base::LogLevel, const std::string& line) {
    const std::lock_guard lock(lines_held);
    lines.push_back(line);
  });
  const std::string text(3 * XmppEngine::kLargestStanza, 'x');
  Login login;
  login.Open();

  // A push: the server hears why it went unanswered.
  login.peer.Write(Push(text));
  // The refusal must carry the type and id of the push although its content was thrown away;
  // without the id the server could not match the two.
  const std::string refusal = login.peer.ReadStanzaWith("larger than");
  EXPECT_THAT(refusal, testing::HasSubstr("type=\"error\""));
  EXPECT_THAT(refusal, testing::HasSubstr("id=\"p\""));
  login.peer.Write(Push("after"));
  EXPECT_THAT(login.AwaitLog(1), ElementsAre("push after"));

  // A reply: the request ends at once, without its answer, and the next one is answered.
  login.Ask("large");
  // The oversized reply reaches its request emptied, which is why the log shows "answer " with no
  // text. The request would otherwise wait for its timeout.
  login.peer.Reply(login.peer.ReadStanzaWith("large"), "<query xmlns='test'>" + text + "</query>");
  login.Ask("small");
  login.peer.Reply(login.peer.ReadStanzaWith("small"), "<query xmlns='test'>b</query>");
  EXPECT_THAT(login.AwaitLog(3), ElementsAre("push after", "answer ", "answer b"));
  login.worker.Run([&] { EXPECT_EQ(login.client.GetState(), STATE_OPEN); });

  const std::lock_guard lock(lines_held);
  const auto said = [&](std::string_view what) {
    return std::ranges::count_if(lines, [&](const std::string& line) {
      // The bound on length makes sure that the line names the limit without quoting the stanza.
      return line.find(what) != line.npos && line.size() < 200;
    });
  };
  // One line for the push and one for the reply, at the least.
  EXPECT_GE(said("larger than 8388608 bytes"), 2);
}

// Of whatever kind, a stanza too large is dropped alone; only a request of the server's is
// answered, with an error, and a reply that nobody waits for is answered by nothing.
TEST(Connection, AStanzaPastTheLimitOfAnyKindIsDroppedAloneAndOnlyARequestIsAnswered) {
  const std::string text(XmppEngine::kLargestStanza + 1024, 'x');
  const std::string body = "<query xmlns='test'>" + text + "</query>";
  const std::string from = " from='svc.game.example'";
  // The flag says whether the server is to get an error back. The set has no id, so there is
  // nothing to address a refusal to, and it counts as unanswered.
  const std::vector<std::pair<std::string, bool>> kinds = {
      {"<iq type='get' id='g'" + from + ">" + body + "</iq>", true},
      {"<iq type='set'" + from + ">" + body + "</iq>", false},
      {"<iq type='result' id='r'" + from + ">" + body + "</iq>", false},
      {"<iq type='error' id='e'" + from + ">" + body + "</iq>", false},
      {"<message from='bob@game.example/x' type='chat'><body>" + text + "</body></message>", false},
      {"<presence from='bob@game.example/x'><status>" + text + "</status></presence>", false},
  };
  Login login;
  login.Open();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const auto& [stanza, answered] = kinds[i];
    login.peer.Write(stanza);
    // An ordinary push behind each large stanza shows that parsing picks up again at the right
    // place.
    login.peer.Write(Push("after " + std::to_string(i)));
    // The dropped stanzas log nothing, so after kind i there are exactly i + 1 lines.
    EXPECT_EQ(login.AwaitLog(i + 1).back(), "push after " + std::to_string(i));
    // The refusal has to be read before the silence is checked, or it would itself break the
    // silence.
    if (answered) {
      const std::string refusal = login.peer.ReadStanzaWith("larger than");
      EXPECT_THAT(refusal, testing::HasSubstr("type=\"error\""));
      EXPECT_THAT(refusal, testing::HasSubstr("id=\"g\""));
    }
    EXPECT_TRUE(login.peer.StaysSilent()) << i;
  }
  // An error too large for a request that waits ends it at once, and tells the server nothing.
  login.Ask("wanted");
  login.peer.Reply(login.peer.ReadStanzaWith("wanted"), body, "error");
  // Six pushes came before, so this is the seventh line, and it is empty because the error's
  // content was dropped.
  EXPECT_EQ(login.AwaitLog(kinds.size() + 1).back(), "answer ");
  EXPECT_TRUE(login.peer.StaysSilent());
  login.worker.Run([&] { EXPECT_EQ(login.client.GetState(), STATE_OPEN); });
}

// Whatever step of a login the answer too large would be, nothing can follow it: the login ends
// there, with one line logged, and neither a success behind it nor an early request gets through.
TEST(Connection, AnAnswerPastTheLimitDuringTheLoginEndsItAtOnce) {
  const std::string text(XmppEngine::kLargestStanza + 1024, 'x');
  const std::string sasl = " xmlns='urn:ietf:params:xml:ns:xmpp-sasl'";
  const std::string steps[] = {
      "<stream:features><mechanisms" + sasl + "><mechanism>" + text +
          "</mechanism></mechanisms></stream:features>",
      "<challenge" + sasl + ">" + text + "</challenge>",
      "<success" + sasl + "><jid>" + text + "</jid></success>",
      "<iq type='result' id='bind_1'><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'><jid>" + text +
          "</jid></bind></iq>",
      "<iq type='result' id='sess_1'><session xmlns='urn:ietf:params:xml:ns:xmpp-session'>" + text +
          "</session></iq>",
  };
  for (const std::string& step : steps) {
    std::mutex lines_held;
    std::vector<std::string> lines;
    const auto watching =
        base::LineLogged().Subscribe([&](base::LogLevel, const std::string& line) {
          const std::lock_guard lock(lines_held);
          lines.push_back(line);
        });
    Login login;
    login.Begin();
    login.Ask("early");
    login.peer.AcceptLogin();
    // A success stands right behind the oversized step; a client that merely skipped the step
    // would log in with it.
    login.peer.Write(kHeader + step + XmppPeer::Success(kPlayer));
    login.AwaitState(STATE_OPENING);
    // Waits for a third state of whatever kind, so that a wrong STATE_OPEN shows up in the
    // comparison below instead of as a wait in vain.
    login.worker.Await([&] { return login.states.size() > 2; });
    bool ended = false;
    login.worker.Run([&] {
      EXPECT_THAT(login.states, ElementsAre(STATE_START, STATE_OPENING, STATE_CLOSED))
          << step.substr(0, 40);
      ended = login.states.back() == STATE_CLOSED;
    });
    // The client has closed the connection, and the early request never went.
    if (ended) {
      EXPECT_EQ(login.peer.ReadToEnd(), "");
    }
    login.peer.Close();
    // The peer's own close comes later and must not replace the first error.
    EXPECT_EQ(login.AwaitClose(), ERROR_XML);

    const std::lock_guard lock(lines_held);
    ASSERT_THAT(lines, testing::SizeIs(1));
    EXPECT_THAT(lines[0], testing::EndsWith("A stanza is larger than 8388608 bytes"));
  }
}

TEST(Connection, TextPastTheLimitBetweenStanzasEndsTheConnectionBeforeItIsReadWhole) {
  std::size_t logged = 0;
  const auto watching = base::LineLogged().Subscribe(
      [&](base::LogLevel, const std::string& line) { logged += line.size(); });
  // 64 MiB of text outside any stanza, which can be refused neither to a sender nor to a request.
  const std::string text(8 * XmppEngine::kLargestStanza, 'x');
  Login login;
  login.Open();
  login.Ask("first");
  login.peer.Reply(login.peer.ReadStanzaWith("first"), "<query xmlns='test'>a</query>");
  login.AwaitLog(1);

  const std::size_t taken = login.peer.Write(text);
  EXPECT_EQ(login.AwaitClose(), ERROR_XML);
  // Write returns how much it got rid of before the client closed. Less than 16 MiB of the 64
  // shows that the client did not read on to the end.
  EXPECT_LT(taken, 2 * XmppEngine::kLargestStanza);
  EXPECT_THAT(login.log, ElementsAre("answer a"));
  // The refused text must not find its way into the log, so all the lines together stay short.
  EXPECT_LT(logged, 2000);
}

TEST(Connection, SendsThatOutrunThePeerKeepTheirOrder) {
  Login login;
  login.Open();
  // More than the system buffers for a connection.
  login.worker.Run([&] {
    // Three sends of 4,000,001 bytes in one job, so the later ones are queued while the first is
    // still unfinished. Each has its own letter, which would show any mixing.
    for (const char c : {'a', 'b', 'c'}) login.client.SendRaw(std::string(4'000'000, c) + '\n');
  });
  login.peer.read_size = 1'000'000;
  for (const char c : {'a', 'b', 'c'}) {
    EXPECT_TRUE(login.peer.ReadUntil("\n") == std::string(4'000'000, c) + '\n');
  }
}

TEST(Connection, LoginsTornDownAtAnyPointLeaveNothingBehind) {
  const auto count = [](const char* folder) {
    return std::ranges::distance(std::filesystem::directory_iterator(folder));
  };
  // A sanitizer starts a thread of its own with the program's first.
  Login().Open();
  // Counted after one complete login, so that whatever the process sets up once and keeps is part
  // of the baseline.
  const auto threads = count("/proc/self/task");
  const auto descriptors = count("/proc/self/fd");

  // Each entry leaves the login at another stage: connecting, disconnecting, half through the
  // login, inside a stanza, with a request waiting, or closed with one asked too late.
  const std::function<void(Login&)> points[] = {
      [](Login& login) { login.Begin(); },
      [](Login& login) {
        login.Begin();
        login.worker.Post([&] { login.pump.DoDisconnect(); });
      },
      [](Login& login) {
        login.Begin();
        login.peer.AcceptLogin();
        login.peer.Write(kHeader);
      },
      [](Login& login) {
        login.Open();
        login.peer.Write(Push("whole") + "<iq><query xmlns='test'>hal");
      },
      [](Login& login) {
        login.Open();
        login.Ask();
      },
      [](Login& login) {
        login.Open();
        login.peer.Close();
        login.AwaitState(STATE_CLOSED);
        login.Ask();
      },
  };
  for (std::size_t i = 0; i < 200; ++i) {
    // Destroyed at the end of each turn, and that is the teardown under test. Two hundred turns
    // over six points give each at least 33, so even a rare leak adds up.
    Login login;
    points[i % std::size(points)](login);
  }

  // The system lists a thread for a moment after its join.
  for (int i = 0; i < 1000 && count("/proc/self/task") > threads; ++i) {
    std::this_thread::sleep_for(1ms);
  }
  // Fewer threads than at the start is fine, as one of the baseline may have ended since;
  // descriptors must match exactly. Listing the folder opens one itself, equally in both counts.
  EXPECT_LE(count("/proc/self/task"), threads);
  EXPECT_EQ(count("/proc/self/fd"), descriptors);
}

}  // namespace
}  // namespace xmpp
