#include "xmpp/bosh/bosh_socket.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <deque>
#include <latch>
#include <thread>

#include "base/clock.h"
#include "bosh_test_support.h"
#include "support/log_watch.h"
#include "support/prosody/login_shim.h"
#include "xmpp/protocol/xmpp_pump.h"

namespace xmpp {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr std::string_view kCreated =
    "<body xmlns='http://jabber.org/protocol/httpbind' sid='s1' wait='5' inactivity='60' "
    "hold='1' requests='2'/>";

TEST(BoshResponse, IsClassifiedByItsAttributesAndTheSessionsState) {
  const std::string features =
      "<body xmlns='http://jabber.org/protocol/httpbind' "
      "xmlns:stream='http://etherx.jabber.org/streams'><stream:features/></body>";
  const std::string mention =
      "<body xmlns='http://jabber.org/protocol/httpbind'><message xmlns='jabber:client'>"
      "<body>stream:features and HTTP_ERROR</body></message></body>";
  const struct {
    std::string reply;
    SOCKET_STATE state;
    RESP_TYPE type;
  } cases[] = {
      {std::string(kCreated), SESSION_CREATE_INIT, SESSION_CREATE_RESP},
      {"<body sid=\"s1\" condition=\"host-unknown\"/>", SESSION_CREATE_INIT, NONE_TYPE},
      {"<body type='terminate' condition='remote-stream-error'/>", SESSION_CREATED,
       TERMINATE_ERR_RESP},
      {"<body type='terminate'/>", TERMINATE_INIT, TERMINATE_RESP},
      {"<body type='terminate'/>", SESSION_CREATED, TERMINATE_RESP},
      {"<body sid='s1'/>", TERMINATE_INIT, NONE_TYPE},
      {"<body type='error'/>", SESSION_CREATED, RECOVERABLE_ERR_RESP},
      {"<body xmlns='http://jabber.org/protocol/httpbind'/>", SESSION_CREATED, NODATA_RESP},
      {features, SESSION_CREATED, DATA_RESP},
      {mention, SESSION_CREATED, DATA_RESP},
      // A comment or blanks alone are no payload.
      {"<body sid='s1'><!-- keep-alive --></body>", SESSION_CREATED, NODATA_RESP},
      {"<body sid='s1'>\r\n<!--a-->  <!-- b -- c -->\t</body>", SESSION_CREATED, NODATA_RESP},
      {"<body sid='s1'><!-- x --><message/></body>", SESSION_CREATED, DATA_RESP},
      {"<body sid='s1'><!-- never ended </body>", SESSION_CREATED, DATA_RESP},
      {"<body", SESSION_CREATED, NODATA_RESP},
      // Cut off: the start tag is not believed.
      {"<body type='error'><message", SESSION_CREATED, NODATA_RESP},
      {"", NONE_STATE, NONE_TYPE},
  };
  for (const auto& [reply, state, type] : cases) {
    EXPECT_EQ(Response(reply, state).GetResponseType(), type) << reply;
  }
  EXPECT_TRUE(Response("<body><!-- x --> </body>", SESSION_CREATE_INIT).IsEmpty());
  EXPECT_TRUE(Response(features, SESSION_CREATED).HasStreamFeatures());
  EXPECT_FALSE(Response(mention, SESSION_CREATED).HasStreamFeatures());
  EXPECT_EQ(Response(mention, SESSION_CREATED).GetXmppData(),
            "<message xmlns='jabber:client'><body>stream:features and HTTP_ERROR</body></message>");
  // A refusal is an error whatever its body says.
  EXPECT_EQ(Response(features, SESSION_CREATED, 404).GetResponseType(), TERMINATE_ERR_RESP);
}

TEST(BoshResponse, ReadsItsStartTagAsXmlInEitherQuotes) {
  const Response response("<body sid=\"a b\" wait='7' type='x'/>", SESSION_CREATED);
  EXPECT_EQ(response.Attr("sid"), "a b");
  EXPECT_EQ(response.Attr("wait"), "7");
  EXPECT_EQ(response.Attr("type"), "x");
  EXPECT_TRUE(response.IsEmpty());
}

TEST(BoshResponse, FindsTheBodyInRawText) {
  const struct {
    std::string_view text;
    std::size_t begin;
    std::size_t length;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\n\r\n<body sid='s'><a/></body>", 19, 25},
      {"<body><body>x</body></body>tail", 0, 27},
      {"  <body sid='s'/> <x>", 2, 15},
      {"<body sid='s'", 0, 0},
      {"no binding here", 0, 0},
  };
  for (const auto& [text, begin, length] : cases) {
    std::size_t found = 99;
    EXPECT_EQ(Response::ParseHTTPMessage(text, found), length) << text;
    EXPECT_EQ(found, begin) << text;
  }
}

TEST(BoshSocket, TellsStreamHeadersAndEndsFromText) {
  EXPECT_EQ(BoshSocket::StreamMessageType("</stream:stream>"), -1);
  EXPECT_EQ(BoshSocket::StreamMessageType("<stream:stream to='x'>"), 1);
  for (const char* text : {"", "<message><body>&lt;stream:stream</body></message>",
                           "<message><body>/stream:stream</body></message>", " <stream:stream>"}) {
    EXPECT_EQ(BoshSocket::StreamMessageType(text), 0) << text;
  }
}

// A binding server played by the test: it answers each session's creation with `created`, and
// every other request with what `answer` gives, or holds it until the test ends when that is empty.
class FakeBinding : public testing::Test {
 protected:
  FakeBinding() {
    server.Post("/http-bind", [&](const httplib::Request& request, httplib::Response& reply) {
      std::size_t index = 0;
      {
        const std::lock_guard lock(mutex);
        index = bodies.size();
        bodies.push_back(request.body);
      }
      const bool creating = request.body.find("xmpp:version") != std::string::npos;
      // The next case may be given its own while a request of this one is still read.
      const auto session_reply = [&] {
        const std::lock_guard lock(replies_mutex);
        return created;
      };
      if (creating) std::this_thread::sleep_for(creation_pause);
      const auto [status, body] = creating ? std::pair(200, session_reply()) : answer(index);
      if (body.empty() && status == 200) return finished.wait();
      reply.status = status;
      reply.set_content(body, "text/xml; charset=utf-8");
    });
    settings.BoshUrl =
        "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")) + "/http-bind";
    serving = std::jthread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~FakeBinding() override {
    finished.count_down();
    server.stop();
  }

  // The bodies of the requests of the case in play, in the order they came.
  std::vector<std::string> Bodies() {
    const std::lock_guard lock(mutex);
    return {bodies.begin() + static_cast<std::ptrdiff_t>(first_of_case), bodies.end()};
  }

  // The body of the request that `answer` is given the index of. A request of a case before may
  // still be answered after the next has begun.
  std::string Body(std::size_t index) {
    const std::lock_guard lock(mutex);
    return bodies.at(index);
  }

  // Has the server answer each request after the session's creation with the next of `replies`,
  // each the content of a body, or hold it while there is none. A standard login's steps add the
  // server's answers: success to the login, `restarted` to the restart, the bound address to the
  // binding. A terminate is answered with the session's end.
  void AnswerInTurn() {
    answer = [this](std::size_t index) {
      const std::string request = Body(index);
      // Perhaps the end of a case before: it takes nothing from the replies of the one in play.
      if (request.find("type=\"terminate\"") != std::string::npos) {
        return std::pair(200, std::string("<body type='terminate'/>"));
      }
      const std::lock_guard lock(replies_mutex);
      if (request.find("<auth ") != std::string::npos) {
        replies.push_back("<success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'/>");
      } else if (request.find("xmpp:restart") != std::string::npos) {
        replies.insert(replies.end(), restarted.begin(), restarted.end());
      } else if (request.find("<bind ") != std::string::npos) {
        replies.push_back(std::string(kBound));
      }
      if (replies.empty()) return std::pair(200, std::string());
      std::string content = std::move(replies.front());
      replies.pop_front();
      return std::pair(200,
                       "<body xmlns='http://jabber.org/protocol/httpbind' "
                       "xmlns:stream='http://etherx.jabber.org/streams'>" +
                           content + "</body>");
    };
  }

  // What the server says through a session, beyond the login's own answers.
  struct Script {
    std::string session_reply;
    std::deque<std::string> first;
    std::vector<std::string> after_restart{std::string(kBindFeatures)};
  };

  // Starts the next case on the same server: a new session, with these replies.
  void Play(const Script& script) {
    {
      const std::lock_guard lock(mutex);
      first_of_case = bodies.size();
    }
    const std::lock_guard lock(replies_mutex);
    created = script.session_reply;
    replies = script.first;
    restarted = script.after_restart;
  }

  // The game's client through a standard login, which reads the binding's stream as XML, run until
  // the client is open and the socket's next request is out and held.
  void LogInThroughTheGame(XmppPump& pump, std::vector<XmppState>& states) {
    std::size_t requests = 0;
    {
      const std::lock_guard lock(replies_mutex);
      // The session's creation, a poll for each first reply, the login, the restart and a poll for
      // each more reply after it, the binding, and the poll that is held.
      requests = 1 + replies.size() + 1 + restarted.size() + 2;
    }
    // Not used by the binding, but the login wants one; an address, so that nothing is looked up.
    settings.Server.emplace(*IpAddress::Parse("127.0.0.1"), 5222);
    settings.Pass = "unused";
    pump.client().StateChange.Subscribe([&](XmppState state) { states.push_back(state); }).Detach();
    pump.DoLogin(settings, std::make_unique<support::LoginShim>(
                               std::make_unique<BoshSocket>(settings, poster), "ann", settings.Host,
                               "annpw", "Tazu"));
    test.RunUntil([&] {
      return !states.empty() && states.back() == XmppState::STATE_OPEN &&
             Bodies().size() >= requests;
    });
    EXPECT_EQ(pump.client().jid().Str(), "ann@game.example/Tazu");
    EXPECT_EQ(Bodies().size(), requests);
  }

  static constexpr std::string_view kPlainFeatures =
      "<stream:features><mechanisms xmlns='urn:ietf:params:xml:ns:xmpp-sasl'>"
      "<mechanism>PLAIN</mechanism></mechanisms></stream:features>";
  static constexpr std::string_view kBindFeatures =
      "<stream:features><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'/></stream:features>";
  static constexpr std::string_view kBound =
      "<iq type='result' id='bind1'><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'>"
      "<jid>ann@game.example/Tazu</jid></bind></iq>";
  // The stream header that the socket writes, and one that a client writes.
  static constexpr std::string_view kSocketHeader =
      "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
      "id='2571493049' from='game.example' version='1.0' xml:lang='en'>";
  static constexpr std::string_view kClientHeader =
      "<stream:stream to='game.example' version='1.0' xmlns='jabber:client' "
      "xmlns:stream='http://etherx.jabber.org/streams'>";
  static constexpr std::string_view kSuccess =
      "<success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'/>";
  static constexpr std::string_view kMessage =
      "<message xmlns='jabber:client' from='game.example'><body>Welcome</body></message>";

  std::string created{kCreated};
  std::chrono::milliseconds creation_pause{0};
  std::function<std::pair<int, std::string>(std::size_t)> answer = [](std::size_t) {
    return std::pair(200, std::string());
  };
  XmppClientSettings settings{.User = "ann", .Host = "game.example"};
  TestThread test;
  std::unique_ptr<platform::HttpPoster> owned_poster = platform::MakeDesktopHttpPoster();
  platform::HttpPoster& poster = *owned_poster;
  std::latch finished{1};
  std::mutex mutex;
  std::vector<std::string> bodies;
  std::size_t first_of_case = 0;
  std::mutex replies_mutex;
  std::deque<std::string> replies;
  std::vector<std::string> restarted;
  httplib::Server server;
  std::jthread serving;
};

TEST_F(FakeBinding, NeedsAnAddressToConnect) {
  settings.BoshUrl.clear();
  BoshSocket socket(settings, poster);
  EXPECT_FALSE(socket.Connect({}));
}

// Its first payload will come in a later reply, behind the stream's header, and only then may the
// client begin.
TEST_F(FakeBinding, ASessionCreatedWithoutPayloadIsPolledButNotYetConnected) {
  Listened listened(settings, poster);
  ASSERT_TRUE(listened.socket.Connect({}));
  test.RunUntil([&] { return Bodies().size() >= 2; });
  EXPECT_THAT(Bodies()[0], HasSubstr("rid=\"101\""));
  EXPECT_THAT(Bodies()[1], HasSubstr("rid=\"102\" sid=\"s1\"/>"));
  EXPECT_EQ(listened.socket.Settings().wait, 5);
  EXPECT_EQ(listened.socket.GetState(), SESSION_CREATED);
  EXPECT_EQ(listened.connected, 0);
  EXPECT_EQ(listened.heard, "");
  EXPECT_EQ(listened.socket.state(), XmppAsyncSocket::SocketState::STATE_CONNECTING);
}

// Blanks and comments between the body's tags are no payload: the stream still opens with the
// features, behind its one header.
TEST_F(FakeBinding, ASessionReplyOfBlanksOrACommentLeavesTheStreamToTheFeatures) {
  const std::string features =
      "<body xmlns='http://jabber.org/protocol/httpbind' "
      "xmlns:stream='http://etherx.jabber.org/streams'><stream:features/></body>";
  // The first poll of each socket.
  answer = [&](std::size_t index) {
    const bool first_poll = Body(index).find("rid=\"102\"") != std::string::npos;
    return std::pair(200, first_poll ? features : std::string());
  };
  for (const char* blanks : {"", " ", "\r\n  \t", "<!-- hello -->", "\n<!--a--> <!---->\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(blanks)));
    created = std::string("<body xmlns='http://jabber.org/protocol/httpbind' sid='s1'>") + blanks +
              "</body>";
    Listened listened(settings, poster);
    listened.socket.Connect({});
    test.RunUntil([&] { return listened.Heard("<stream:features/>"); });
    EXPECT_EQ(listened.connected, 1);
    EXPECT_THAT(listened.heard, testing::StartsWith("<stream:stream "));
    EXPECT_EQ(listened.heard.find("<stream:stream", 1), std::string::npos);
    EXPECT_THAT(listened.heard, testing::EndsWith("><stream:features/>"));
  }
}

TEST_F(FakeBinding, UnusableTimesKeepTheirDefaults) {
  for (const char* times : {"wait='soon' inactivity='0'", "wait='8000000' inactivity='-5'"}) {
    created = std::string("<body sid='s1' hold='x' ") + times + "/>";
    Listened listened(settings, poster);
    listened.socket.Connect({});
    test.RunUntil([&] { return listened.socket.GetState() == SESSION_CREATED; });
    EXPECT_EQ(listened.socket.Settings().wait, 5) << times;
    EXPECT_EQ(listened.socket.Settings().inactivity, 60) << times;
    EXPECT_EQ(listened.socket.Settings().hold, 0);
    EXPECT_EQ(listened.socket.Settings().sid, "s1");
  }
}

TEST_F(FakeBinding, ClosingWhileThePollIsOutStillSendsTheTerminate) {
  answer = [&](std::size_t index) {
    const bool terminate = Body(index).find("terminate") != std::string::npos;
    return std::pair(200, std::string(terminate ? "<body type='terminate'/>" : ""));
  };
  Listened listened(settings, poster);
  listened.socket.Connect({});
  test.RunUntil([&] { return Bodies().size() >= 2; });
  ASSERT_EQ(listened.socket.GetPushConnectSession(), nullptr);
  listened.socket.Close();
  test.RunUntil([&] { return Bodies().size() >= 3; });
  EXPECT_THAT(Bodies()[2], HasSubstr("rid=\"103\" sid=\"s1\" to=\"game.example\""));
  EXPECT_THAT(Bodies()[2], HasSubstr("type=\"terminate\""));
  EXPECT_EQ(listened.closed, 1);
}

// The server creates the session after the client has closed it: it is ended at once, and the
// client hears nothing more of it.
TEST_F(FakeBinding, ASessionClosedWhileItIsCreatedIsEndedOnceCreated) {
  creation_pause = 200ms;
  created =
      "<body sid='s1' requests='2' xmlns:stream='http://etherx.jabber.org/streams'>"
      "<stream:features/></body>";
  answer = [&](std::size_t index) {
    const bool terminate = Body(index).find("terminate") != std::string::npos;
    return std::pair(200, std::string(terminate ? "<body type='terminate'/>" : ""));
  };
  Listened listened(settings, poster);
  listened.socket.Connect({});
  listened.socket.Close();
  EXPECT_EQ(listened.closed, 1);
  test.RunUntil([&] { return Bodies().size() >= 2 && listened.socket.GetState() == NONE_STATE; });
  EXPECT_THAT(Bodies()[1], HasSubstr("rid=\"102\" sid=\"s1\" to=\"game.example\""));
  EXPECT_THAT(Bodies()[1], HasSubstr("type=\"terminate\""));
  EXPECT_EQ(Bodies().size(), 2u);
  EXPECT_EQ(listened.connected, 0);
  EXPECT_EQ(listened.heard, "");
}

// The server allows one request, and holds the poll to the end: a message written meanwhile waits,
// and so does the terminate. What the socket drops when it goes is logged, and a write once closed
// is refused.
TEST_F(FakeBinding, WhatAClosedSessionCannotSendInTimeIsLogged) {
  created = "<body sid='s1' wait='1' requests='1'/>";
  support::LogWatch log;
  {
    Listened listened(settings, poster);
    listened.socket.Connect({});
    test.RunUntil([&] { return Bodies().size() >= 2; });
    EXPECT_TRUE(listened.socket.Write("<message><body>late</body></message>"));
    listened.socket.Close();
    EXPECT_FALSE(listened.socket.Write("<message><body>later</body></message>"));
    EXPECT_TRUE(log.Saw("no session to carry"));
  }
  EXPECT_EQ(Bodies().size(), 2u);
  EXPECT_TRUE(log.Saw("its terminate unsent, 1 requests unanswered and 36 bytes unsent"));
}

// Answers the session's creation with `created` and holds every other request, or once `refusing`,
// answers it at once as a recoverable error: it is sent again, and answered so again, without end.
class RefusingPoster : public platform::HttpPoster {
 public:
  std::unique_ptr<platform::HttpPost> Post(platform::HttpPostRequest request,
                                           Completion done) override {
    const bool creating = request.body.find("xmpp:version") != std::string::npos;
    if (creating || refusing) {
      // Answered on a transfer thread, before the post is handed back.
      std::thread([&] {
        done({.outcome = platform::HttpPostResult::Outcome::kAnswered,
              .status = 200,
              .body = creating ? created : "<body type='error'/>"});
      }).join();
    }
    return std::make_unique<Held>();
  }

  std::string created;
  bool refusing = false;

 private:
  // Its completion has run, or never will.
  struct Held : platform::HttpPost {
    void Abort() override {}
  };
};

// Destroyed with its terminate answered by errors as fast as it is sent again: it gives up once
// the session's grace is over.
TEST_F(FakeBinding, ADestroyedSocketGivesUpOnAServerThatRefusesItsEndWithoutEnd) {
  RefusingPoster refusing;
  refusing.created = "<body sid='s1' wait='1' requests='2'/>";
  support::LogWatch log;
  {
    Listened listened(settings, refusing);
    listened.socket.Connect({});
    test.RunUntil([&] { return listened.socket.GetState() == SESSION_CREATED; });
    refusing.refusing = true;
    listened.socket.Close();
  }
  EXPECT_TRUE(log.Saw("gave up ending its session at the server: its terminate unanswered"));
}

TEST_F(FakeBinding, AnHttpRefusalEndsTheSessionAsAReset) {
  answer = [](std::size_t) { return std::pair(404, std::string("<html>gone</html>")); };
  Listened listened(settings, poster);
  listened.socket.Connect({});
  test.RunUntil([&] { return listened.closed > 0; });
  EXPECT_EQ(listened.socket.GetError(), ECONNRESET);
  EXPECT_EQ(listened.socket.state(), XmppAsyncSocket::SocketState::STATE_CLOSED);
}

TEST_F(FakeBinding, QueuedTextWaitsForAFreeChannelAndEachStanzaNamesItsNamespace) {
  answer = [](std::size_t index) {
    if (index == 1) std::this_thread::sleep_for(200ms);
    return std::pair(200, std::string(index <= 2 ? "<body/>" : ""));
  };
  Listened listened(settings, poster);
  listened.socket.Connect({});
  test.RunUntil([&] { return Bodies().size() >= 2; });
  // The one channel in use holds the poll, so these wait for its reply, and then one another.
  listened.socket.Write("<message to='bob@game.example'><body>1</body></message>");
  listened.socket.Write("<presence/>\r\n<iq xmlns='jabber:client' type='get'/>");
  EXPECT_EQ(Bodies().size(), 2u);
  test.RunUntil([&] { return Bodies().size() >= 4; });
  EXPECT_THAT(Bodies()[2], HasSubstr(">"
                                     "<message xmlns='jabber:client' to='bob@game.example'>"
                                     "<body>1</body></message></body>"));
  EXPECT_THAT(Bodies()[3], HasSubstr("><presence xmlns='jabber:client'/>"
                                     "<iq xmlns='jabber:client' type='get'/></body>"));
}

// A standard server that keeps its first features for the reply after the session's creation, as
// a server may.
TEST_F(FakeBinding, TheGameLogsInWhenTheFeaturesComeSecondAndIsClosed61SecondsIntoSilence) {
  AnswerInTurn();
  Play({std::string(kCreated), {std::string(kPlainFeatures)}});
  base::ManualClock clock;
  XmppPump pump(*test.thread);
  std::vector<XmppState> states;
  LogInThroughTheGame(pump, states);
  const std::vector<std::string> sent = Bodies();
  ASSERT_EQ(sent.size(), 6u);
  // Nothing goes out for the client before the features, and neither header is sent as text.
  EXPECT_THAT(sent[1], testing::EndsWith("rid=\"102\" sid=\"s1\"/>"));
  EXPECT_THAT(sent[2], HasSubstr("mechanism='PLAIN'"));
  EXPECT_THAT(sent[3], HasSubstr("xmpp:restart=\"true\""));
  EXPECT_THAT(sent[4], HasSubstr("<bind "));
  for (const std::string& body : sent) EXPECT_THAT(body, testing::Not(HasSubstr("stream:stream")));

  // Nothing more comes.
  for (int second = 0; second < 60; ++second) {
    clock.Advance(1s);
    test.thread->ProcessMessages(0);
  }
  EXPECT_EQ(states.back(), XmppState::STATE_OPEN);
  clock.Advance(2s);
  test.RunUntil([&] { return states.back() == XmppState::STATE_CLOSED; });
  int subcode = 0;
  EXPECT_EQ(pump.client().GetError(&subcode), XmppError::ERROR_SOCKET);
  EXPECT_EQ(subcode, ECONNRESET);
}

// A message ahead of the first features, a session's reply that holds only a comment, and replies
// of blanks and comments on either side of the restart: the game still reads one stream, and logs
// in.
TEST_F(FakeBinding, TheGameLogsInPastAMessageOrACommentAheadOfTheFeatures) {
  const std::string comment_only =
      "<body xmlns='http://jabber.org/protocol/httpbind' sid='s1'><!-- welcome --></body>";
  const Script cases[] = {
      {std::string(kCreated), {std::string(kMessage), std::string(kPlainFeatures)}},
      {comment_only, {std::string(kPlainFeatures)}},
      {comment_only,
       {"\r\n", std::string(kMessage), "<!-- more -->", std::string(kPlainFeatures)},
       {"<!-- restarted -->", " ", std::string(kBindFeatures)}},
  };
  AnswerInTurn();
  for (const Script& script : cases) {
    SCOPED_TRACE(script.session_reply + " " + testing::PrintToString(script.first));
    Play(script);
    XmppPump pump(*test.thread);
    std::vector<XmppState> states;
    LogInThroughTheGame(pump, states);
    EXPECT_EQ(std::ranges::count(states, XmppState::STATE_CLOSED), 0);
  }
}

// What the client reads, byte for byte, through a login written by hand: each stream's header is
// the socket's one, written once, and what holds nothing is left out.
TEST_F(FakeBinding, EachStreamHasOneHeaderAheadOfItsFirstPayload) {
  const std::string header(kSocketHeader), success(kSuccess);
  const std::string comment_only =
      "<body xmlns='http://jabber.org/protocol/httpbind' sid='s1'> <!-- welcome --> </body>";
  const struct {
    Script script;
    std::string heard;
  } cases[] = {
      {{std::string(kCreated), {std::string(kMessage), std::string(kPlainFeatures)}},
       header + std::string(kMessage) + std::string(kPlainFeatures) + success + header +
           std::string(kBindFeatures) + std::string(kBound)},
      {{comment_only,
        {"<!---->", std::string(kPlainFeatures)},
        {"<!-- restarted -->", "\n", std::string(kMessage), std::string(kBindFeatures)}},
       header + std::string(kPlainFeatures) + success + header + std::string(kMessage) +
           std::string(kBindFeatures) + std::string(kBound)},
      // The features in the session's reply, and a second list in the same stream.
      {{"<body sid='s1' xmlns:stream='http://etherx.jabber.org/streams'>" +
            std::string(kPlainFeatures) + "</body>",
        {},
        {std::string(kBindFeatures), std::string(kBindFeatures)}},
       header + std::string(kPlainFeatures) + success + header + std::string(kBindFeatures) +
           std::string(kBindFeatures) + std::string(kBound)},
  };
  AnswerInTurn();
  for (const auto& [script, heard] : cases) {
    SCOPED_TRACE(heard);
    Play(script);
    Listened listened(settings, poster);
    const std::string client_header(kClientHeader);
    int step = 0;
    listened.on_read = [&] {
      if (step == 0 && listened.Heard("urn:ietf:params:xml:ns:xmpp-sasl'><mechanism>")) {
        ++step;
        listened.socket.Write(client_header);
        listened.socket.Write(
            "<auth xmlns='urn:ietf:params:xml:ns:xmpp-sasl' mechanism='PLAIN'>"
            "AGFubgBhbm5wdw==</auth>");
      } else if (step == 1 && listened.Heard(success)) {
        ++step;
        listened.socket.Write(client_header);
      } else if (step == 2 && listened.heard.ends_with(kBindFeatures)) {
        ++step;
        listened.socket.Write(
            "<iq type='set' id='bind1'><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'>"
            "<resource>Tazu</resource></bind></iq>");
      }
    };
    ASSERT_TRUE(listened.socket.Connect({}));
    test.RunUntil([&] { return listened.Heard("</iq>"); });
    EXPECT_EQ(listened.heard, heard);
    EXPECT_EQ(listened.connected, 1);
    EXPECT_EQ(listened.closed, 0);
    EXPECT_THAT(Bodies(), testing::Contains(HasSubstr("xmpp:restart")).Times(1));
  }
}

// Connected again once its session has ended, the socket asks for a new session, and the stream
// that the client reads begins again with one header: nothing of the last session goes with it,
// not its terminate, not the client's first header, not text written after the end.
TEST_F(FakeBinding, ASocketConnectedAgainOpensANewSessionWithItsOwnHeaders) {
  const std::string header(kSocketHeader), success(kSuccess);
  const std::string client_header(kClientHeader);
  AnswerInTurn();
  Listened listened(settings, poster);
  listened.socket.Connected.Subscribe([&] { listened.socket.Write(client_header); }).Detach();
  int step = 0;
  listened.on_read = [&] {
    if (step == 0 && listened.Heard("</stream:features>")) {
      ++step;
      listened.socket.Write("<auth xmlns='urn:ietf:params:xml:ns:xmpp-sasl' mechanism='PLAIN'/>");
    } else if (step == 1 && listened.Heard(success)) {
      ++step;
      listened.socket.Write(client_header);
    }
  };
  for (const bool again : {false, true}) {
    SCOPED_TRACE(again);
    // Without a hold of its own, which the next session must not take for its asking.
    Play({"<body xmlns='http://jabber.org/protocol/httpbind' sid='s1'/>",
          {std::string(kPlainFeatures)}});
    listened.heard.clear();
    step = 0;
    ASSERT_TRUE(listened.socket.Connect({}));
    // The session's creation, the poll that brings the features, the login, the restart, and the
    // poll that is held: each at the server, so that none comes in the next session's turn.
    test.RunUntil([&] { return listened.heard.ends_with(kBindFeatures) && Bodies().size() >= 5; });
    EXPECT_EQ(listened.heard,
              header + std::string(kPlainFeatures) + success + header + std::string(kBindFeatures));
    EXPECT_THAT(Bodies().front(), HasSubstr("xmpp:version"));
    EXPECT_THAT(Bodies().front(), HasSubstr("hold=\"1\""));
    EXPECT_EQ(Bodies().size(), 5u);
    EXPECT_THAT(Bodies(), testing::Contains(HasSubstr("xmpp:restart")).Times(1));
    EXPECT_THAT(Bodies(), testing::Not(testing::Contains(HasSubstr("stale"))));
    EXPECT_EQ(listened.connected, again ? 2 : 1);

    listened.socket.Close();
    test.RunUntil([&] {
      return !Bodies().empty() && Bodies().back().find("terminate") != std::string::npos;
    });
    // Nowhere to go until the socket is connected again, and then it belongs to no session.
    listened.socket.Write("<message to='stale@game.example'/>");
  }
}

// A session that the server ended with a condition was reset; the next one begins with no error,
// and its own close is a normal one.
TEST_F(FakeBinding, ASessionAfterAResetBeginsWithNoError) {
  std::atomic<bool> reset = true;
  answer = [&](std::size_t index) {
    if (Body(index).find("type=\"terminate\"") != std::string::npos) {
      return std::pair(200, std::string("<body type='terminate'/>"));
    }
    return std::pair(
        200, std::string(reset ? "<body type='terminate' condition='remote-stream-error'/>" : ""));
  };
  Listened listened(settings, poster);
  listened.socket.Connect({});
  test.RunUntil([&] { return listened.closed == 1; });
  EXPECT_EQ(listened.socket.GetError(), ECONNRESET);

  reset = false;
  ASSERT_TRUE(listened.socket.Connect({}));
  EXPECT_EQ(listened.socket.GetError(), 0);
  test.RunUntil(
      [&] { return listened.socket.GetState() == SESSION_CREATED && Bodies().size() >= 4; });
  EXPECT_EQ(listened.socket.GetError(), 0);
  listened.socket.Close();
  EXPECT_EQ(listened.closed, 2);
  EXPECT_EQ(listened.socket.GetError(), 0);
}

// Connected again while the last session is still being created, or is up with its poll held and
// a message waiting for a channel: the socket asks at once for a new session, posts none of the
// old one's requests again, and what waited goes inside the old one's terminate.
TEST_F(FakeBinding, AConnectInAnyStateAsksAtOnceForANewSession) {
  answer = [&](std::size_t index) {
    if (Body(index).find("type=\"terminate\"") != std::string::npos) {
      return std::pair(200, std::string("<body type='terminate'/>"));
    }
    return std::pair(200, std::string());
  };
  const struct {
    std::string created;
    SOCKET_STATE state;
    // What the server has had before the socket is connected again, and after.
    std::size_t before;
    std::vector<std::string> posted;
  } cases[] = {
      // The creation is held.
      {"",
       SESSION_CREATE_INIT,
       1,
       {"rid=\"101\" to=\"game.example\" xmpp:version",
        "rid=\"102\" to=\"game.example\" xmpp:version"}},
      {std::string(kCreated),
       SESSION_CREATED,
       2,
       {"rid=\"101\" to=\"game.example\" xmpp:version", "rid=\"102\" sid=\"s1\"/>",
        "rid=\"103\" sid=\"s1\" to=\"game.example\" xmlns:xmpp=\"urn:xmpp:xbosh\" "
        "type=\"terminate\"><message xmlns='jabber:client'>hi</message></body>",
        "rid=\"104\" to=\"game.example\" xmpp:version"}},
  };
  for (const auto& [created, state, before, posted] : cases) {
    SCOPED_TRACE(created);
    Play({.session_reply = created});
    Listened listened(settings, poster);
    ASSERT_TRUE(listened.socket.Connect({}));
    test.RunUntil([&] { return listened.socket.GetState() == state && Bodies().size() == before; });
    listened.socket.Write("<message>hi</message>");

    ASSERT_TRUE(listened.socket.Connect({}));
    EXPECT_EQ(listened.socket.GetState(), SESSION_CREATE_INIT);
    test.RunUntil([&] { return Bodies().size() >= posted.size(); });
    const std::vector<std::string> bodies = Bodies();
    // The new session may have gone on since.
    ASSERT_GE(bodies.size(), posted.size());
    for (std::size_t i = 0; i < posted.size(); ++i) EXPECT_THAT(bodies[i], HasSubstr(posted[i]));
    EXPECT_EQ(listened.closed, 0);
  }
}

TEST_F(FakeBinding, AHeaderWrittenWithTheLoginStaysBehind) {
  created =
      "<body sid='s1' xmlns:stream='http://etherx.jabber.org/streams'><stream:features/></body>";
  Listened listened(settings, poster);
  listened.socket.Connected
      .Subscribe([&] {
        listened.socket.Write(
            "<stream:stream to='game.example' version='1.0' xmlns='jabber:client' "
            "xmlns:stream='http://etherx.jabber.org/streams'>\r\n<vonskauth/>");
      })
      .Detach();
  listened.socket.Connect({});
  test.RunUntil([&] { return Bodies().size() >= 2; });
  EXPECT_THAT(Bodies()[1], HasSubstr("><vonskauth xmlns='jabber:client'/></body>"));
  EXPECT_THAT(Bodies()[1], testing::Not(HasSubstr("stream:stream")));
}

}  // namespace
}  // namespace xmpp

namespace xmpp {
namespace {

TEST(BoshRetries, ComeAfterDoublingPausesThatStopGrowingAtAMinute) {
  TestThread test;
  base::ManualClock clock;
  RecordingPoster poster;
  // Nothing listens on port 1, so every request fails to connect.
  const XmppClientSettings settings{
      .User = "ann", .Host = "game.example", .BoshUrl = "http://127.0.0.1:1/http-bind"};
  BoshSocket socket(settings, poster);
  ASSERT_TRUE(socket.Connect({}));
  for (const int pause : {2, 4, 8, 16, 32, 64, 64}) {
    const std::size_t sent = poster.Bodies().size();
    std::this_thread::sleep_for(50ms);
    test.thread->ProcessMessages(0);
    clock.Advance(std::chrono::seconds(pause - 1));
    test.thread->ProcessMessages(0);
    EXPECT_EQ(poster.Bodies().size(), sent) << pause;
    clock.Advance(1s);
    test.RunUntil([&] { return poster.Bodies().size() > sent; });
  }
  EXPECT_THAT(poster.Bodies(), testing::Each(HasSubstr("rid=\"101\"")));
}

}  // namespace
}  // namespace xmpp
