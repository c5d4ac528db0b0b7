/*
 * Plays the far end of a proxy connection through a FakeStream, with no network and no waiting.
 * Stacked lays a proxy socket over the stream and counts the events its user hears; Packets may
 * then take that socket over and read frames from the tunnel. A test calls Connect, lets the
 * stream accept, delivers the proxy's replies and compares what was written. Many replies are
 * delivered in two pieces, cut at each possible place, since a stream keeps no message borders.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "support/fake_stream/fake_stream.h"
#include "xmpp/sockets/packet_sockets.h"
#include "xmpp/sockets/proxy_sockets.h"

namespace xmpp {
namespace {

using namespace std::string_literals;
using support::FakeStream;

// Nothing is dialled: the stream only notes this address as the one it was connected to.
const TalkSocketAddress kProxy(IpAddress(0x7F000001), 3128);

// A socket stacked over a fake stream, and what its user heard.
template <class Socket>
struct Stacked {
  // `far` and `socket` are plain pointers into what `owned` holds. They stay good when `owned` is
  // moved to a Packets, for as long as that one lives. The handlers capture `this`, so a Stacked
  // must stay where it was built.
  template <class... Args>
  explicit Stacked(Args&&... args) {
    auto stream = std::make_unique<FakeStream>(log);
    far = stream.get();
    auto made = std::make_unique<Socket>(std::move(stream), std::forward<Args>(args)...);
    socket = made.get();
    owned = std::move(made);
    hearing += socket->ConnectEvent.Subscribe([this] { ++connects; });
    // Counts only and reads nothing, so the tunnelled bytes stay in the socket until the test
    // calls Recv.
    hearing += socket->ReadEvent.Subscribe([this] { ++reads; });
    hearing += socket->CloseEvent.Subscribe([this](int error) { closes.push_back(error); });
  }

  FakeStream::Log log;
  FakeStream* far;
  Socket* socket;
  std::unique_ptr<AsyncSocket> owned;
  int connects = 0;
  int reads = 0;
  std::vector<int> closes;
  base::Subscriptions hearing;
};

// A packet socket over the adapter, and the packets that it raised.
struct Packets {
  explicit Packets(std::unique_ptr<AsyncSocket> stream) : socket(std::move(stream), false) {
    hearing += socket.ReadPacket.Subscribe([this](const ReadPacketEventArgs& packet) {
      EXPECT_EQ(packet.len, packet.data.size());
      received.emplace_back(packet.data);
    });
    hearing += socket.Connect.Subscribe([this] { ++connects; });
  }

  AsyncTCPSocket socket;
  std::vector<std::string> received;
  int connects = 0;
  base::Subscriptions hearing;
};

using HttpProxy = Stacked<AsyncHttpsProxySocket>;
using SocksProxy = Stacked<AsyncSocksProxySocket>;

// The result is built directly in the caller's variable, without a move, so the `this` in its
// handlers is the right one.
HttpProxy MakeHttpProxy() { return HttpProxy("A", kProxy, "user", "secret"); }

TEST(HttpProxySocket, SendsOneConnectRequestAndTunnelsPacketsSplitAnywhere) {
  // Behind the blank line come the packet "AB" and the header of a packet of one byte, whose
  // payload is delivered separately later.
  const std::string reply = "HTTP/1.0 200 Connection established\r\n\r\n\x00\x02\x41\x42\x00\x01"s;
  // The first and the last split deliver an empty piece, so the reply also comes whole.
  for (std::size_t split = 0; split <= reply.size(); ++split) {
    HttpProxy proxy = MakeHttpProxy();
    proxy.socket->Connect(TalkSocketAddress::Unresolved("h", 443));
    // Taken over before the stream accepts, so that the packet socket hears the tunnel open.
    Packets packets(std::move(proxy.owned));
    // The connection goes to the proxy; the destination is named only in the request.
    EXPECT_TRUE(proxy.log.connected_to.Equals(kProxy));
    EXPECT_EQ(proxy.socket->GetState(), TalkSocket::CS_CONNECTING);
    proxy.far->Accept();
    EXPECT_EQ(proxy.log.written,
              "CONNECT h:443 HTTP/1.0\r\nUser-Agent: A\r\nHost: h\r\nContent-Length: 0\r\n"
              "Proxy-Connection: Keep-Alive\r\n\r\n");
    // During the handshake a packet is refused, so none of its bytes can mix with the request to
    // the proxy.
    EXPECT_EQ(packets.socket.Send("x"), -1);
    EXPECT_EQ(packets.socket.GetError(), EWOULDBLOCK);

    proxy.far->Deliver(reply.substr(0, split));
    proxy.far->Deliver(reply.substr(split));
    EXPECT_EQ(packets.connects, 1) << split;
    EXPECT_EQ(packets.received, std::vector<std::string>{"AB"}) << split;
    proxy.far->Deliver("\x43");
    EXPECT_EQ(packets.received, (std::vector<std::string>{"AB", "C"})) << split;
    EXPECT_EQ(proxy.socket->GetState(), TalkSocket::CS_CONNECTED);
    // To its user the socket is connected to the destination, whose name was never resolved here.
    EXPECT_TRUE(proxy.socket->GetRemoteAddress().Equals(TalkSocketAddress::Unresolved("h", 443)));
  }
}

TEST(HttpProxySocket, ARefusalClosesWithErrorZeroAtTheEndOfItsHeaders) {
  struct Case {
    std::string reply;
    // The bytes that must bring the close. Up to then no close may have been heard.
    std::string before_close;
  };
  // A bare line feed ends the headers as well as a full line end does. The length of 3 does not
  // delay the close: it comes at the blank line, before any body.
  const Case cases[] = {
      {"HTTP/1.0 403 Filtered\r\nServer: proxy\r\n", "\r\n"},
      {"HTTP/1.0 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic\r\n", "\r\n"},
      {"HTTP/1.0 407 Who are you\r\n", "\n"},
      {"HTTP/1.1 500 Oops\r\nContent-Length: 3\r\n", "\r\n"},
      // Replies that make no sense close at the line that shows it.
      {"", "HTTP/1.0 OK\r\n"},
      {"", "HTTP/1.0\r\n"},
      {"", "\r\n"},
      // A length that cannot be read refuses no sooner.
      {"HTTP/1.1 502 Bad gateway\r\nContent-Length: lots\r\n", "\r\n"},
  };
  for (const Case& refusal : cases) {
    HttpProxy proxy = MakeHttpProxy();
    proxy.socket->Connect(TalkSocketAddress(IpAddress(0x0A000001), 5222));
    proxy.far->Accept();
    EXPECT_TRUE(proxy.log.written.starts_with("CONNECT 10.0.0.1:5222 HTTP/1.0\r\n"));
    proxy.far->Deliver(refusal.reply);
    EXPECT_TRUE(proxy.closes.empty()) << refusal.reply;
    proxy.far->Deliver(refusal.before_close);
    EXPECT_EQ(proxy.closes, std::vector<int>{0}) << refusal.reply << refusal.before_close;
    EXPECT_EQ(proxy.log.closes, 1);
    EXPECT_EQ(proxy.connects, 0);
    EXPECT_EQ(proxy.socket->GetState(), TalkSocket::CS_CLOSED);
  }
}

// For port 80 the socket counts as connected once the stream accepts, writes no request and passes
// data straight on. SetForceConnect makes it go through the handshake for that port too.
TEST(HttpProxySocket, SpeaksPlainlyToPort80UnlessForced) {
  HttpProxy plain = MakeHttpProxy();
  plain.socket->Connect(TalkSocketAddress(IpAddress(0x0A000001), 80));
  plain.far->Accept();
  EXPECT_EQ(plain.connects, 1);
  EXPECT_EQ(plain.log.written, "");
  EXPECT_EQ(plain.socket->Send("GET"), 3);

  HttpProxy forced = MakeHttpProxy();
  forced.socket->SetForceConnect(true);
  forced.socket->Connect(TalkSocketAddress(IpAddress(0x0A000001), 80));
  forced.far->Accept();
  EXPECT_EQ(forced.connects, 0);
  // "abc" comes in the same delivery as the headers, so the socket holds it and raises ReadEvent
  // for it once.
  forced.far->Deliver("HTTP/1.1 200 OK\r\nProxy-Agent: p\r\n\r\nabc");
  EXPECT_EQ(forced.connects, 1);
  EXPECT_EQ(forced.reads, 1);
  // The bytes held count, even when the stream has nothing more to give.
  forced.log.recv_error = EWOULDBLOCK;
  std::string buffer(10, '\0');
  EXPECT_EQ(forced.socket->Recv(buffer), 3);
  EXPECT_EQ(buffer.substr(0, 3), "abc");
  // The held bytes are used up, so this call reaches the stream and returns its error.
  EXPECT_EQ(forced.socket->Recv(buffer), -1);
  forced.log.recv_error = 0;
  // A close by the far end after the tunnel reaches the user as it is.
  forced.far->Hangup(ECONNRESET);
  EXPECT_EQ(forced.closes, std::vector<int>{ECONNRESET});
}

TEST(HttpProxySocket, ReadsAReplyLongerThanItsBufferThatCameAtOnce) {
  const std::string leader = "HTTP/1.0 200 Connection established\r\n";
  const std::string filler = "Via: " + std::string(60, 'v') + "\r\n";
  // Headers of many buffers' length, and headers that end where the first buffer does, so that
  // the tunnel's bytes are all still in the stream.
  const std::string long_headers = leader + [&] {
    std::string lines;
    // 40 lines of 5 + 60 + 2 bytes make 2680, more than two buffers of 1024.
    for (int i = 0; i < 40; ++i) lines += filler;
    return lines;
  }() + "\r\n";
  // The 9 stands for "Via: " and the two line ends. With a leader of 37 bytes that leaves 978
  // letters, and 37 + 5 + 978 + 4 is 1024.
  const std::string exact_headers =
      leader + "Via: " + std::string(1024 - leader.size() - 9, 'v') + "\r\n\r\n";
  ASSERT_EQ(exact_headers.size(), 1024U);
  for (const std::string& headers : {long_headers, exact_headers}) {
    HttpProxy proxy = MakeHttpProxy();
    proxy.socket->Connect(TalkSocketAddress::Unresolved("h", 443));
    Packets packets(std::move(proxy.owned));
    proxy.far->Accept();
    // Nothing more is delivered afterwards, so the socket must read on by itself until the stream
    // is empty. If it waited for another event after one buffer, the tunnel would never open.
    proxy.far->Deliver(headers + "\x00\x02\x41\x42"s);
    EXPECT_EQ(packets.connects, 1) << headers.size();
    EXPECT_EQ(packets.received, std::vector<std::string>{"AB"}) << headers.size();
  }
}

TEST(HttpProxySocket, SkipsAHeaderLineLongerThanItsBufferHoweverItArrives) {
  // The line ends at the buffer's last byte, or just past it, or its carriage return does.
  for (const std::size_t letters : {1015, 1016, 1017}) {
    // The padded line has 7 + 1015 + 2 = 1024 bytes in the first round, one buffer exactly.
    const std::string reply =
        "HTTP/1.0 200 Connection established\r\nX-Pad: " + std::string(letters, 'p') +
        "\r\nX-After: 1\r\n\r\nPAYLOAD";
    for (std::size_t split = 0; split <= reply.size(); ++split) {
      HttpProxy proxy = MakeHttpProxy();
      proxy.socket->Connect(TalkSocketAddress::Unresolved("h", 443));
      proxy.far->Accept();
      proxy.far->Deliver(reply.substr(0, split));
      proxy.far->Deliver(reply.substr(split));
      // ASSERT stops at the first of more than a thousand splits that fails, and keeps the Recv
      // below from running without a tunnel.
      ASSERT_EQ(proxy.connects, 1) << letters << " split at " << split;
      std::string buffer(20, '\0');
      buffer.resize(proxy.socket->Recv(buffer));
      ASSERT_EQ(buffer, "PAYLOAD") << letters << " split at " << split;
    }
  }
}

// The replies to a greeting that offers a user name, to that user name, and to CONNECT.
const std::string kSocksReplies =
    "\x05\x02"
    "\x01\x00"
    "\x05\x00\x00\x03\x0Bproxy.local\x01\xBB"s;

// The greeting offers two methods, the proxy picks the password, and then the password and the
// request follow, each after the reply before it. The last reply gives its address as a name of
// 0x0B = 11 bytes, which must be skipped by that length to find where the tunnel begins.
TEST(SocksProxySocket, AsksByNameWithAPasswordAndTakesEachReplyOnce) {
  for (std::size_t split = 0; split <= kSocksReplies.size(); ++split) {
    SocksProxy proxy(kProxy, "ann", "pw");
    proxy.socket->Connect(TalkSocketAddress::Unresolved("localhost", 80));
    proxy.far->Accept();
    EXPECT_EQ(proxy.log.written, "\x05\x02\x00\x02"s);
    proxy.far->Deliver(kSocksReplies.substr(0, split));
    // With a split at 0, three replies and "tail" arrive together, so one delivery has to carry
    // the socket through the whole handshake.
    proxy.far->Deliver(kSocksReplies.substr(split) + "tail");
    // The log is compared as a whole, so a request sent twice because its reply came in two pieces
    // would show.
    EXPECT_EQ(proxy.log.written,
              "\x05\x02\x00\x02"
              "\x01\x03"
              "ann\x02pw"
              "\x05\x01\x00\x03\x09localhost\x00\x50"s)
        << split;
    EXPECT_EQ(proxy.connects, 1) << split;
    // One event whether "tail" was held back behind the last reply or came by itself after the
    // tunnel had opened.
    EXPECT_EQ(proxy.reads, 1) << split;
    EXPECT_TRUE(proxy.closes.empty()) << split;
    EXPECT_EQ(proxy.socket->GetState(), TalkSocket::CS_CONNECTED);
    std::string buffer(10, '\0');
    EXPECT_EQ(proxy.socket->Recv(buffer), 4);
    EXPECT_EQ(buffer.substr(0, 4), "tail");
  }
}

TEST(SocksProxySocket, WithoutAUserOffersNoAuthenticationAndAsksByIp) {
  SocksProxy proxy(kProxy, "", "");
  proxy.socket->Connect(TalkSocketAddress(IpAddress(0x7F000001), 7));
  proxy.far->Accept();
  proxy.far->Deliver("\x05\x00\x05\x00\x00\x01\x7F\x00\x00\x01\x00\x07"s);
  // With no user name one method is offered, 00, and no password message follows. The destination
  // goes as type 01 with its four bytes, then port 7.
  EXPECT_EQ(proxy.log.written, "\x05\x01\x00\x05\x01\x00\x01\x7F\x00\x00\x01\x00\x07"s);
  EXPECT_EQ(proxy.connects, 1);
  // Nothing came after the reply, so there is nothing to read.
  EXPECT_EQ(proxy.reads, 0);
}

TEST(SocksProxySocket, ARefusedOrStrangeReplyClosesWithErrorZero) {
  // The longer cases first answer the earlier steps well, so that the failure falls on the step
  // that is meant. A refused CONNECT closes after the first four bytes of its reply, without
  // waiting for an address.
  const std::string cases[] = {
      "\x05\xFF"s,                          // no method acceptable
      "\x04\x00"s,                          // another version
      "\x05\x02\x01\x01"s,                  // a wrong password
      "\x05\x02\x05\x00"s,                  // an answer to the password in the wrong version
      "\x05\x02\x01\x00\x05\x05\x00\x01"s,  // CONNECT refused
      "\x05\x02\x01\x00\x05\x00\x00\x09"s,  // an address of no known type
  };
  for (const std::string& reply : cases) {
    SocksProxy proxy(kProxy, "ann", "wrong");
    proxy.socket->Connect(TalkSocketAddress(IpAddress(0x7F000001), 7));
    proxy.far->Accept();
    proxy.far->Deliver(reply);
    EXPECT_EQ(proxy.closes, std::vector<int>{0}) << testing::PrintToString(reply);
    EXPECT_EQ(proxy.log.closes, 1);
    EXPECT_EQ(proxy.connects, 0);
    EXPECT_EQ(proxy.socket->GetState(), TalkSocket::CS_CLOSED);
  }
}

TEST(SocksProxySocket, AReplyCutShortWaitsForTheRest) {
  SocksProxy proxy(kProxy, "", "");
  proxy.socket->Connect(TalkSocketAddress(IpAddress(0x7F000001), 7));
  proxy.far->Accept();
  // The choice of method, then a reply with an IPv6 address: 2 + 4 + 16 + 2 = 24 bytes. The first
  // 23 arrive one at a time and must neither connect nor close; the last one opens the tunnel.
  const std::string reply = "\x05\x00\x05\x00\x00\x04"s + std::string(16, '\x01') + "\x00\x07"s;
  for (const char byte : reply.substr(0, reply.size() - 1)) {
    proxy.far->Deliver(std::string(1, byte));
    EXPECT_EQ(proxy.connects, 0);
  }
  proxy.far->Deliver(reply.substr(reply.size() - 1));
  EXPECT_EQ(proxy.connects, 1);
  EXPECT_TRUE(proxy.closes.empty());
}

// The server's side cannot report a result, and its Send fails with no handshake done. The helpers
// are checked along with it: mkerr gives the default when the error is 0.
TEST(SocksProxyServerSocket, IsOnlyAShape) {
  FakeStream::Log log;
  AsyncSocksProxyServerSocket server(std::make_unique<FakeStream>(log));
  EXPECT_THROW(server.SendConnectResult(0, kProxy), NotSupported);
  EXPECT_EQ(server.Send("x"), -1);
  EXPECT_EQ(HttpCommon::mkerr(0, HE_DEFAULT), HE_DEFAULT);
  EXPECT_TRUE(HttpCommon::HttpCodeIsClientError(403));
  EXPECT_EQ(HttpCommon::HttpDefaultPort(true), 443);
}

}  // namespace
}  // namespace xmpp
