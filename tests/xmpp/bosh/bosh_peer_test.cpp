#include <gmock/gmock.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

#include "bosh_test_support.h"
#include "support/prosody/prosody.h"
#include "support/prosody/slow_link.h"
#include "xmpp/xml/base64.h"

namespace xmpp {
namespace {

using namespace std::chrono_literals;
using support::Prosody;
using testing::HasSubstr;

const std::string kHeader =
    "<stream:stream to='localhost' version='1.0' xmlns='jabber:client' "
    "xmlns:stream='http://etherx.jabber.org/streams'>\r\n";

// One account's session through the binding, driven with standard XMPP written by hand.
struct Account {
  // Through `link`, when given.
  Account(Prosody& prosody, RecordingPoster& poster, std::string user,
          const support::SlowLink* link = nullptr)
      : user(std::move(user)),
        listened(
            {.User = this->user,
             .Host = "localhost",
             .BoshUrl = link ? "http://127.0.0.1:" + std::to_string(link->port()) + "/http-bind"
                             : prosody.BoshUrl()},
            poster) {
    prosody.AddAccount(this->user, this->user + "pw");
    listened.subscriptions += listened.socket.Connected.Subscribe([this] {
      socket().Write(kHeader);
      socket().Write("<auth xmlns='urn:ietf:params:xml:ns:xmpp-sasl' mechanism='PLAIN'>" +
                     Base64::encodeToString('\0' + this->user + '\0' + this->user + "pw") +
                     "</auth>");
    });
  }

  // Logs in and binds, answering each step of the server's as it comes; gives the bound address.
  std::string Open(TestThread& test) {
    listened.heard.clear();
    int step = 0;
    listened.on_read = [&] {
      if (step == 0 && listened.Heard("<success")) {
        ++step;
        socket().Write(kHeader);
      } else if (step == 1 && listened.Heard("urn:ietf:params:xml:ns:xmpp-bind")) {
        ++step;
        socket().Write(
            "<iq type='set' id='b'><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'>"
            "<resource>Tazu</resource></bind></iq>");
      }
    };
    EXPECT_TRUE(socket().Connect({}));
    test.RunUntil([&] { return listened.Heard("</jid>"); });
    listened.on_read = nullptr;
    const std::size_t start = listened.heard.find("<jid>") + 5;
    return listened.heard.substr(start, listened.heard.find("</jid>") - start);
  }

  BoshSocket& socket() { return listened.socket; }

  void Say(std::string_view to, std::string_view text) {
    socket().Write("<message to='" + std::string(to) + "' type='chat'><body>" + std::string(text) +
                   "</body></message>");
  }

  std::string user;
  Listened listened;
};

// With `slow`, holds the first empty poll after a binding for a moment before it goes out, as a
// loaded machine may: aborted in that moment, it never reaches the server. So too the first post
// whose body holds `held`, when it is set.
class SlowPoster : public RecordingPoster {
 public:
  bool slow = false;
  std::string held;

  std::unique_ptr<platform::HttpPost> Post(platform::HttpPostRequest request,
                                           Completion done) override {
    const bool empty = std::ranges::count(request.body, '<') == 1 &&
                       request.body.find("type=\"terminate\"") == std::string::npos;
    if (!held.empty() && request.body.find(held) != std::string::npos) {
      held.clear();
      return std::make_unique<HeldPost>(*this, std::move(request), std::move(done));
    }
    if (request.body.find("<bind ") != std::string::npos) {
      armed_ = true;
    } else if (slow && armed_ && empty) {
      armed_ = false;
      return std::make_unique<HeldPost>(*this, std::move(request), std::move(done));
    }
    return RecordingPoster::Post(std::move(request), std::move(done));
  }

 private:
  class HeldPost : public platform::HttpPost {
   public:
    HeldPost(RecordingPoster& poster, platform::HttpPostRequest request, Completion done)
        : sending_([this, &poster, request = std::move(request),
                    done = std::move(done)](std::stop_token stop) mutable {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any().wait_for(lock, stop, kHold, [] { return false; });
            if (stop.stop_requested()) return;
            const std::lock_guard sent(mutex_);
            post_ = poster.RecordingPoster::Post(std::move(request), std::move(done));
          }) {}
    ~HeldPost() override { Abort(); }

    void Abort() override {
      sending_.request_stop();
      if (sending_.joinable()) sending_.join();
      const std::lock_guard sent(mutex_);
      if (post_) post_->Abort();
    }

   private:
    static constexpr auto kHold = std::chrono::milliseconds(300);
    std::mutex mutex_;
    std::unique_ptr<platform::HttpPost> post_;
    std::jthread sending_;
  };

  bool armed_ = false;
};

class BoshPeer : public testing::Test {
 protected:
  // The server has read a terminate and ended the session.
  bool SessionClosed() const { return SessionsClosed() > 0; }
  int SessionsClosed() const {
    const std::string log = prosody.Log();
    int closed = 0;
    for (std::size_t at = log.find(kClosed); at != std::string::npos;
         at = log.find(kClosed, at + 1)) {
      ++closed;
    }
    return closed;
  }

  static constexpr std::string_view kClosed = "disconnected: session close";

  TestThread test;
  Prosody prosody;
  SlowPoster poster;
};

// The poll that follows the binding is still on its way when the socket closes: the server reads
// the terminate only once it has the poll, which must not be aborted.
TEST_F(BoshPeer, LogsInRestartsBindsAndTerminates) {
  poster.slow = true;
  Account ann(prosody, poster, "ann");
  EXPECT_THAT(ann.Open(test), testing::StartsWith("ann@localhost/"));

  const std::vector<std::string> bodies = poster.Bodies();
  ASSERT_FALSE(bodies.empty());
  EXPECT_THAT(bodies.front(), HasSubstr("rid=\"101\""));
  // The first header is swallowed, the second is a restart, and neither goes out as text.
  EXPECT_THAT(poster.With("<stream:stream"), testing::IsEmpty());
  EXPECT_EQ(poster.With("xmpp:restart=\"true\"").size(), 1u);
  // Each stream's features come behind a header of the socket's own.
  EXPECT_THAT(ann.listened.heard, testing::StartsWith("<stream:stream"));
  const std::size_t features = ann.listened.heard.rfind("<stream:features");
  EXPECT_NE(ann.listened.heard.rfind("<stream:stream", features),
            ann.listened.heard.find("<stream:stream"));
  EXPECT_EQ(ann.socket().state(), XmppAsyncSocket::SocketState::STATE_OPEN);

  ann.socket().Close();
  EXPECT_EQ(ann.socket().state(), XmppAsyncSocket::SocketState::STATE_CLOSED);
  EXPECT_EQ(ann.listened.closed, 1);
  EXPECT_EQ(poster.With("type=\"terminate\"").size(), 1u);
  test.RunUntil([&] { return SessionClosed(); });
}

TEST_F(BoshPeer, ALargeMessageAndOneThatNamesTheProtocolArriveIntact) {
  Account ann(prosody, poster, "ann");
  Account bob(prosody, poster, "bob");
  ann.Open(test);
  const std::string bob_address = bob.Open(test);

  const std::string large(100'000, 'x');
  for (const std::string& text : {large, std::string("HTTP_ERROR and <stream:features/>")}) {
    std::string escaped;
    for (const char c : text) escaped += c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    const std::string message =
        "<message to='" + bob_address + "' type='chat'><body>" + escaped + "</body></message>";
    bob.listened.heard.clear();
    ann.socket().Write(message);
    test.RunUntil([&] { return bob.listened.Heard("</message>"); });
    // Not a word of it is cut, nor read as the binding's own.
    const bool intact = bob.listened.Heard("<body>" + escaped + "</body>");
    EXPECT_TRUE(intact) << bob.listened.heard.substr(0, 300);
    EXPECT_EQ(bob.socket().state(), XmppAsyncSocket::SocketState::STATE_OPEN);
  }
  EXPECT_EQ(bob.listened.closed, 0);
}

// The client ends its stream and closes the socket at once, as a logout does: the terminate that
// the stream's end sent still reaches the server, and no second one goes.
TEST_F(BoshPeer, AStreamEndedAndClosedAtOnceStillEndsTheSessionAtTheServer) {
  Account ann(prosody, poster, "ann");
  ann.Open(test);
  ann.socket().Write("</stream:stream>");
  ann.socket().Close();
  EXPECT_EQ(poster.With("type=\"terminate\"").size(), 1u);
  test.RunUntil([&] { return SessionClosed(); });
}

// Ann and bob logged in, and a first message from ann passed: her poll is now held on the other
// channel than her next message's.
class BoshChatPeer : public BoshPeer {
 protected:
  BoshChatPeer() {
    ann.Open(test);
    bob_address = bob.Open(test);
    ann.Say(bob_address, "first");
    test.RunUntil(
        [&] { return bob.listened.Heard("first") && ann.socket().GetPushConnectSession(); });
  }

  Account ann{prosody, poster, "ann"};
  Account bob{prosody, poster, "bob"};
  std::string bob_address;
};

// A stanza written at once before the close, while the other channel holds the poll: it is not
// given up for the terminate, and the server reads both.
TEST_F(BoshChatPeer, AStanzaWrittenJustBeforeTheCloseStillArrivesAndTheSessionEnds) {
  poster.held = "<body>last</body>";
  ann.Say(bob_address, "last");
  ann.socket().Close();
  test.RunUntil([&] { return bob.listened.Heard("last") && SessionClosed(); });
}

// A logout right behind a few messages, while the poll is held: the first takes the free channel,
// the rest wait for one, and go with the terminate. Each arrives, in the order written.
TEST_F(BoshChatPeer, EveryMessageWrittenBeforeALogoutArrivesInOrder) {
  const std::vector<std::string> said = {"one", "two", "three"};
  for (const std::string& text : said) ann.Say(bob_address, text);
  ann.socket().Write("</stream:stream>");
  ann.socket().Close();
  test.RunUntil([&] { return bob.listened.Heard("<body>three</body>") && SessionClosed(); });
  std::size_t last = 0;
  for (const std::string& text : said) {
    const std::size_t at = bob.listened.heard.find("<body>" + text + "</body>");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_GT(at, last) << text;
    last = at;
  }
  EXPECT_EQ(poster.With("type=\"terminate\"").size(), 1u);
}

// Logouts right after a poll was posted, with a message written, through an uneven link: the
// message takes the free channel, and the terminate waits for the poll's answer, which the server
// gives when the message comes. Each message arrives, each session ends at the server, and never
// are more requests out than the server allows.
TEST_F(BoshPeer, ALogoutRightAfterAPollStaysWithinTheRequestsAllowed) {
  support::SlowLink link(prosody.http_port());
  link.jitter = 50ms;
  Account bob(prosody, poster, "bob");
  const std::string bob_address = bob.Open(test);
  constexpr int kLogouts = 20;
  for (int i = 0; i < kLogouts; ++i) {
    SCOPED_TRACE(i);
    const std::string first = "<body>first" + std::to_string(i) + "</body>";
    const std::string last = "<body>last" + std::to_string(i) + "</body>";
    RecordingPoster own;
    int allowed = 0;
    {
      Account ann(prosody, own, "ann" + std::to_string(i), &link);
      ann.Open(test);
      ann.Say(bob_address, "first" + std::to_string(i));
      // Its answer has come, and the poll that follows it is posted.
      test.RunUntil(
          [&] { return bob.listened.Heard(first) && ann.socket().GetPushConnectSession(); });
      ann.Say(bob_address, "last" + std::to_string(i));
      allowed = ann.socket().Settings().requests;
      ann.socket().Close();
    }
    test.RunUntil([&] { return bob.listened.Heard(last) && SessionsClosed() == i + 1; });
    EXPECT_EQ(allowed, 2);
    EXPECT_LE(own.MostOut(), allowed);
  }
  EXPECT_THAT(prosody.Log(), testing::Not(HasSubstr("rid out of range")));
}

// Through a link that takes 1.3 s to connect, the messages written before a logout and the logout
// itself still reach the server, though the socket is destroyed at once.
TEST_F(BoshPeer, ASlowLinkStillCarriesTheLastMessagesAndTheLogout) {
  support::SlowLink link(prosody.http_port());
  link.delay = 1300ms;
  Account bob(prosody, poster, "bob");
  const std::string bob_address = bob.Open(test);
  {
    RecordingPoster own;
    Account ann(prosody, own, "ann", &link);
    ann.Open(test);
    ann.Say(bob_address, "one");
    ann.Say(bob_address, "two");
    ann.socket().Close();
  }
  test.RunUntil([&] { return bob.listened.Heard("<body>two</body>") && SessionClosed(); });
  EXPECT_TRUE(bob.listened.Heard("<body>one</body>"));
}

// Connected again at once after the stream's end, with its terminate still out: the socket asks for
// a new session, and logs in through it, while the old one ends at the server.
TEST_F(BoshPeer, AConnectRightAfterALogoutBeginsANewSession) {
  Account ann(prosody, poster, "ann");
  ann.Open(test);
  ann.socket().Write("</stream:stream>");
  const std::size_t creations = poster.With("xmpp:version").size();
  EXPECT_THAT(ann.Open(test), testing::StartsWith("ann@localhost/"));
  EXPECT_EQ(poster.With("xmpp:version").size(), creations + 1);
  EXPECT_EQ(ann.socket().GetError(), 0);
  test.RunUntil([&] { return SessionClosed(); });
}

}  // namespace
}  // namespace xmpp
