// The proxy sockets against a proxy of our own on loopback, which answers what no well-behaved
// proxy would: lines longer than the socket's buffer, lengths that are no numbers, a method never
// offered, and a close at any moment.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../worker.h"
#include "support/xmpp_peer/xmpp_peer.h"
#include "xmpp/base/physical_socket.h"
#include "xmpp/sockets/proxy_sockets.h"

namespace xmpp {
namespace {

using namespace std::string_literals;

const TalkSocketAddress kDestination = TalkSocketAddress::Unresolved("dest.example", 5222);
const std::string kEstablished = "HTTP/1.0 200 Connection established\r\n";

class HostileProxy : public testing::Test {
 protected:
  void TearDown() override {
    worker.Run([&] {
      hearing.Clear();
      socket.reset();
    });
  }

  // Dials through the proxy, which the test then plays as `proxy`.
  template <class Socket, class... Args>
  void Dial(Args... args) {
    worker.Run([&] {
      hearing.Clear();
      socket.reset();
      connects = 0;
      closes.clear();
      tunnelled.clear();
      const TalkSocketAddress at(IpAddress(0x7F000001), proxy.port());
      socket = std::make_unique<Socket>(std::make_unique<PhysicalSocket>(), args..., at, "", "");
      hearing += socket->ConnectEvent.Subscribe([&] { ++connects; });
      hearing += socket->CloseEvent.Subscribe([&](int error) { closes.push_back(error); });
      hearing += socket->ReadEvent.Subscribe([&] {
        std::string buffer(300, '\0');
        for (int count; (count = socket->Recv(buffer)) > 0;) tunnelled.append(buffer, 0, count);
      });
    });
    Redial();
  }

  // Connects the socket that the test holds once more, to the proxy's next connection.
  void Redial() {
    worker.Run([&] {
      connects = 0;
      closes.clear();
      tunnelled.clear();
      socket->Connect(kDestination);
    });
    proxy.Accept();
  }

  void DialHttp() {
    Dial<AsyncHttpsProxySocket>("Tazumo"s);
    ExpectHttpRequest();
  }
  void ExpectHttpRequest() {
    EXPECT_EQ(proxy.ReadUntil("\r\n\r\n").substr(0, 31), "CONNECT dest.example:5222 HTTP/");
  }
  void DialSocks() {
    Dial<AsyncSocksProxySocket>();
    ExpectSocksHello();
  }
  void ExpectSocksHello() { EXPECT_EQ(proxy.ReadUntil("\x05\x01\x00"s), "\x05\x01\x00"s); }
  // Chooses no authentication, and answers the request for the destination with an IPv4 address.
  void AnswerSocks(const std::string& after = {}) {
    proxy.Write("\x05\x00"s);
    EXPECT_EQ(proxy.ReadUntil("\x14\x66"s).substr(0, 5), "\x05\x01\x00\x03\x0C"s);
    proxy.Write("\x05\x00\x00\x01\x7F\x00\x00\x01\x00\x07"s + after);
  }

  // What the user of the socket has seen once the handshake has ended one way or the other, and
  // the tunnelled text has come whole.
  void AwaitEnd(std::size_t tunnelled_size = 0) {
    worker.Await(
        [&] { return !closes.empty() || (connects > 0 && tunnelled.size() >= tunnelled_size); });
  }

  // A 200 with these header lines, and then the destination's first bytes: only those reach the
  // user, through a tunnel that stands.
  void ExpectTunnelAfter(const std::string& headers) {
    DialHttp();
    proxy.Write(kEstablished + headers + "\r\n\r\nPAYLOAD");
    AwaitEnd(7);
    worker.Run([&] {
      EXPECT_EQ(connects, 1);
      EXPECT_TRUE(closes.empty());
      EXPECT_EQ(tunnelled, "PAYLOAD");
    });
  }

  // The proxy ends the connection, and the socket says so.
  void ExpectClosedOnHangup() {
    proxy.Close();
    worker.Await([&] { return !closes.empty(); });
    worker.Run([&] { EXPECT_EQ(closes, std::vector<int>{0}); });
    EXPECT_EQ(State(), TalkSocket::CS_CLOSED);
  }

  TalkSocket::ConnState State() {
    TalkSocket::ConnState state{};
    worker.Run([&] { state = socket->GetState(); });
    return state;
  }

  support::XmppPeer proxy;
  Worker worker;
  std::unique_ptr<AsyncSocket> socket;
  int connects = 0;
  std::vector<int> closes;
  std::string tunnelled;
  base::Subscriptions hearing;
};

TEST_F(HostileProxy, AHeaderLinePastTheBufferIsSkippedToItsEnd) {
  // "X-Pad: " and 1015 letters end the line at the buffer's last byte; one letter more leaves its
  // line feed outside, two more its carriage return as well.
  for (const std::size_t letters : {1015, 1016, 1017, 5000}) {
    SCOPED_TRACE(letters);
    ExpectTunnelAfter("X-Pad: " + std::string(letters, 'p') + "\r\nX-After: 1");
  }
}

TEST_F(HostileProxy, AStatusLinePastTheBufferFails) {
  DialHttp();
  proxy.Write("HTTP/1.0 200 " + std::string(2000, 'o') + "\r\n\r\nPAYLOAD");
  AwaitEnd();
  worker.Run([&] {
    EXPECT_EQ(closes, std::vector<int>{0});
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(tunnelled, "");
  });
  EXPECT_EQ(State(), TalkSocket::CS_CLOSED);
}

TEST_F(HostileProxy, ALengthThatIsNoNumberDoesNotSpoilATunnel) {
  for (const std::string length : {"X-Original-Content-Length: 0", "Content-Length: abc",
                                   "Content-Length: 99999999999999999999999"}) {
    SCOPED_TRACE(length);
    ExpectTunnelAfter(length);
  }
}

TEST_F(HostileProxy, ASocksMethodThatWasNotOfferedCloses) {
  DialSocks();
  // Only "no authentication" was offered; the user name and password method is chosen anyway.
  proxy.Write("\x05\x02"s);
  AwaitEnd();
  worker.Run([&] {
    EXPECT_EQ(closes, std::vector<int>{0});
    EXPECT_EQ(connects, 0);
  });
  // No request with an empty user name, nor any other, went to the proxy.
  EXPECT_EQ(proxy.ReadToEnd(), "");
  EXPECT_EQ(State(), TalkSocket::CS_CLOSED);
}

TEST_F(HostileProxy, AProxyThatClosesLeavesTheSocketClosed) {
  // In the tunnel, and before the proxy has answered.
  for (const bool tunnel : {true, false}) {
    SCOPED_TRACE(tunnel);
    DialHttp();
    if (tunnel) {
      proxy.Write(kEstablished + "\r\n");
      AwaitEnd();
      EXPECT_EQ(State(), TalkSocket::CS_CONNECTED);
    }
    ExpectClosedOnHangup();
  }

  DialSocks();
  AnswerSocks();
  AwaitEnd();
  EXPECT_EQ(State(), TalkSocket::CS_CONNECTED);
  ExpectClosedOnHangup();
}

// The same socket connected again after a proxy hung up in the middle of its reply hears the next
// proxy from its first byte.
TEST_F(HostileProxy, ASocketConnectedAgainForgetsTheReplyCutShort) {
  const auto hang_up_after = [&](const std::string& part) {
    proxy.Write(part);
    // Read by the socket before the close comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    worker.Settle();
    ExpectClosedOnHangup();
  };
  const auto expect_tunnel = [&] {
    AwaitEnd(7);
    worker.Run([&] {
      EXPECT_EQ(connects, 1);
      EXPECT_TRUE(closes.empty());
      EXPECT_EQ(tunnelled, "PAYLOAD");
    });
    EXPECT_EQ(State(), TalkSocket::CS_CONNECTED);
  };
  for (const std::string part : {"HTTP/1.0 200 OK\r\nX-Pad: AAAA", "HTTP/1.0 200 OK\r\n", "HTTP"}) {
    SCOPED_TRACE(part);
    DialHttp();
    hang_up_after(part);
    Redial();
    ExpectHttpRequest();
    proxy.Write(kEstablished + "\r\nPAYLOAD");
    expect_tunnel();
  }
  // Then to port 80, which the proxy is spoken to as: nothing is held back any longer.
  DialHttp();
  hang_up_after("HTTP/1.0 200 OK\r\n");
  worker.Run([&] {
    closes.clear();
    socket->Connect(TalkSocketAddress::Unresolved("dest.example", 80));
  });
  proxy.Accept();
  AwaitEnd();
  worker.Run([&] {
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(socket->Send("GET / HTTP/1.0\r\n\r\n"), 18);
  });
  EXPECT_EQ(proxy.ReadUntil("\r\n\r\n"), "GET / HTTP/1.0\r\n\r\n");

  // Before the method was chosen, and in the middle of the destination's reply.
  for (const bool chosen : {false, true}) {
    SCOPED_TRACE(chosen);
    DialSocks();
    if (chosen) {
      proxy.Write("\x05\x00"s);
      proxy.ReadUntil("\x14\x66"s);
    }
    hang_up_after(chosen ? "\x05\x00\x00"s : "\x05"s);
    Redial();
    ExpectSocksHello();
    AnswerSocks("PAYLOAD");
    expect_tunnel();
  }
}

}  // namespace
}  // namespace xmpp
