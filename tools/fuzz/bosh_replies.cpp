// What a server of the HTTP binding answers, reply by reply, to a socket that the game's stream
// runs through. An input is a script of replies, each to the oldest request still out, parted by
// lines of "---". A piece may also be one of the script's words:
//
//   !connect  !timeout     the request failed so
//   !404 BODY              refused with that status
//   !write TEXT            the client writes TEXT
//   !close                 the client closes the socket
//   !redial                the client connects the socket again, once it is closed
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "fuzz/target.h"
#include "platform/http_post.h"
#include "xmpp/base/talk_thread.h"
#include "xmpp/bosh/bosh_socket.h"

namespace fuzz {
namespace {

using platform::HttpPostResult;
using Outcome = HttpPostResult::Outcome;

constexpr std::string_view kSeparator = "\n---\n";
constexpr std::string_view kHeader =
    "<stream:stream to='game.example' version='1.0' xmlns='jabber:client' "
    "xmlns:stream='http://etherx.jabber.org/streams'>";

Inputs Seeds() {
  const std::string bind = "<body xmlns='http://jabber.org/protocol/httpbind'";
  return {
      bind +
          " sid='s' wait='5' inactivity='60' hold='1' requests='2' "
          "xmlns:stream='http://etherx.jabber.org/streams'><stream:features>"
          "<mechanisms xmlns='urn:ietf:params:xml:ns:xmpp-sasl'><mechanism>PLAIN</mechanism>"
          "</mechanisms></stream:features></body>\n---\n!write <auth mechanism='PLAIN'>AGE=</auth>"
          "\n---\n" +
          bind +
          "><success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'/></body>"
          "\n---\n!write " +
          std::string(kHeader) + "\n---\n" + bind +
          " xmlns:stream='http://etherx.jabber.org/streams'><stream:features><bind "
          "xmlns='urn:ietf:params:xml:ns:xmpp-bind'/></stream:features></body>",
      bind + " sid=\"s\" wait=\"soon\"/>\n---\n" + bind +
          "><message xmlns='jabber:client'><body>HTTP_ERROR stream:features</body></message>"
          "</body>\n---\n!timeout\n---\n" +
          bind + "/>\n---\n!close",
      bind + " sid='s'/>\n---\n" + bind + " type='error'/>\n---\n!connect\n---\n" + bind +
          " type='terminate' condition='remote-stream-error'/>",
      // The first features come in the reply after the session's creation.
      bind + " sid='s'/>\n---\n" + bind +
          " xmlns:stream='http://etherx.jabber.org/streams'><stream:features><mechanisms "
          "xmlns='urn:ietf:params:xml:ns:xmpp-sasl'/></stream:features></body>\n---\n!write "
          "<auth mechanism='PLAIN'>AGE=</auth>\n---\n" +
          bind + "><success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'/></body>\n---\n!write " +
          std::string(kHeader),
      // A message ahead of the features, and a session's reply holding only a comment.
      bind + " sid='s'/>\n---\n" + bind + "><message xmlns='jabber:client'/></body>\n---\n" + bind +
          " xmlns:stream='http://etherx.jabber.org/streams'><stream:features/></body>",
      bind + " sid='s'> <!-- hello --> </body>\n---\n" + bind + "><!-- more --></body>\n---\n" +
          bind +
          " xmlns:stream='http://etherx.jabber.org/streams'><stream:features/></"
          "body>\n---\n!write " +
          std::string(kHeader) + "\n---\n" + bind + "><!----></body>\n---\n" + bind +
          " xmlns:stream='http://etherx.jabber.org/streams'><stream:features/><stream:features/>"
          "</body>",
      bind + " sid='s'/>\n---\n!write <presence/></stream:stream>\n---\n!404 <html/>",
      // A second session on the same socket, after the first was closed with text unsent.
      bind + " sid='s'><stream:features/></body>\n---\n!write <presence/>\n---\n!close\n---\n" +
          "!write <message/>\n---\n!redial\n---\n" + bind + " sid='t'/>\n---\n" + bind +
          "><stream:features/></body>\n---\n!write " + std::string(kHeader) + "\n---\n" + bind +
          "><stream:features/></body>",
      bind + " sid='s'/>\n---\n<body type='terminate'/>\n---\n" + bind + "/>",
      // A logout behind messages that wait for a channel, and a connect before its terminate is
      // answered.
      bind + " sid='s'><stream:features/></body>\n---\n!write <message>1</message>\n---\n" +
          "!write <message>2</message>\n---\n!write <message>3</message></stream:stream>" +
          "\n---\n!close\n---\n!redial\n---\n" + bind + " sid='t'/>",
  };
}

// Holds each request until the script answers it.
class ScriptedPoster final : public platform::HttpPoster {
 public:
  struct Request {
    Completion done;
    bool aborted = false;
  };

  class Handle final : public platform::HttpPost {
   public:
    explicit Handle(std::shared_ptr<Request> request) : request_(std::move(request)) {}
    ~Handle() override { Handle::Abort(); }
    void Abort() override { request_->aborted = true; }

   private:
    std::shared_ptr<Request> request_;
  };

  std::unique_ptr<platform::HttpPost> Post(platform::HttpPostRequest request,
                                           Completion done) override {
    Require(request.body.starts_with("<body"), "every request is a body element");
    last_body_ = request.body;
    auto held = std::make_shared<Request>(Request{std::move(done)});
    requests_.push_back(held);
    return std::make_unique<Handle>(std::move(held));
  }

  const std::string& last_body() const { return last_body_; }

  // False when no request is out.
  bool Answer(HttpPostResult result) {
    for (auto& request : requests_) {
      if (request->aborted || !request->done) continue;
      std::exchange(request->done, nullptr)(std::move(result));
      return true;
    }
    return false;
  }

 private:
  std::vector<std::shared_ptr<Request>> requests_;
  std::string last_body_;
};

// The socket's own stream headers in what the client read.
int HeadersIn(std::string_view heard) {
  const std::string id = "id='" + std::string(xmpp::BoshSocket::kStreamId) + "'";
  int count = 0;
  for (std::size_t at = heard.find(id); at != std::string_view::npos; at = heard.find(id, at + 1)) {
    ++count;
  }
  return count;
}

HttpPostResult ResultOf(std::string_view piece) {
  if (piece == "!connect") return {.outcome = Outcome::kConnectFailed};
  if (piece == "!timeout") return {.outcome = Outcome::kTimedOut};
  if (piece.starts_with("!404 ")) {
    return {.outcome = Outcome::kAnswered, .status = 404, .body = std::string(piece.substr(5))};
  }
  return {.outcome = Outcome::kAnswered, .status = 200, .body = std::string(piece)};
}

void Run(std::string_view input) {
  const std::unique_ptr<xmpp::TalkThread> thread = xmpp::TalkThread::WrapCurrent();
  ScriptedPoster poster;
  const xmpp::XmppClientSettings settings{
      .User = "ann", .Host = "game.example", .BoshUrl = "http://127.0.0.1:1/http-bind"};
  {
    xmpp::BoshSocket socket(settings, poster);
    std::string heard;
    base::Subscriptions subscriptions;
    subscriptions += socket.EventRead.Subscribe([&] {
      std::array<char, 512> buffer;
      std::size_t length = 0;
      while (socket.Read(buffer, length)) {
        Require(length > 0 && length <= buffer.size(), "a read fits its buffer");
        heard.append(buffer.data(), length);
      }
    });
    // The client's stream headers, and whether the server could have sent the socket's own.
    int written_headers = 0;
    bool mimicked = false;
    const auto write = [&](std::string_view text) {
      if (xmpp::BoshSocket::StreamMessageType(text) == 1) ++written_headers;
      socket.Write(text);
    };
    subscriptions += socket.Connected.Subscribe([&] { write(kHeader); });
    Require(socket.Connect({}), "a socket with an address connects");

    const auto settle = [&] {
      // The loop answers true also when it merely ran out of time, so look before each turn.
      while (thread->Peek(0) != nullptr) thread->ProcessMessages(0);
    };
    while (!input.empty()) {
      const std::size_t end = input.find(kSeparator);
      const std::string_view piece = input.substr(0, end);
      input.remove_prefix(end == std::string_view::npos ? input.size() : end + kSeparator.size());
      if (piece.starts_with("!write ")) {
        write(piece.substr(7));
      } else if (piece == "!redial") {
        if (socket.state() != xmpp::XmppAsyncSocket::SocketState::STATE_CLOSED) continue;
        // As at the end: the last session's terminate would hold the new one for a moment.
        while (poster.Answer(ResultOf("<body type='terminate'/>"))) settle();
        heard.clear();
        written_headers = 0;
        mimicked = false;
        Require(socket.Connect({}), "a closed socket connects again");
        Require(poster.last_body().find("xmpp:version") != std::string::npos &&
                    poster.last_body().find("sid=") == std::string::npos,
                "a socket connected again asks for a new session");
      } else if (piece == "!close") {
        socket.Close();
        Require(socket.state() == xmpp::XmppAsyncSocket::SocketState::STATE_CLOSED,
                "a closed socket says so");
      } else {
        mimicked = mimicked || piece.find(xmpp::BoshSocket::kStreamId) != std::string_view::npos;
        poster.Answer(ResultOf(piece));
      }
      settle();
      if (!heard.empty()) Require(heard.starts_with("<stream:stream"), "the stream opens first");
      // The first stream's header comes before the client writes its own; each later one follows
      // a header of the client's, which asked for the restart.
      Require(mimicked || HeadersIn(heard) <= std::max(written_headers, 1),
              "one header opens each stream");
    }
    // A terminate still out would hold the socket's end for a moment.
    while (poster.Answer(ResultOf("<body type='terminate'/>"))) settle();
  }
  thread->Clear(nullptr);
}

}  // namespace

const Target kBoshReplies{"bosh_replies", Seeds, Run};

}  // namespace fuzz
