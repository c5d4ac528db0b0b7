// The proxy and packet sockets against proxies and echoes from the system, on loopback.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "../worker.h"
#include "support/peer_process.h"
#include "support/temp_folder.h"
#include "xmpp/sockets/packet_sockets.h"

namespace xmpp {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using support::PeerProcess;

const TalkSocketAddress kLoopback(IpAddress(0x7F000001), 0);

// An address holds 16 bits for the port while the helpers hand it round as an int, so `port` has
// to lie within 0 to 65535.
TalkSocketAddress OnLoopback(int port) {
  return TalkSocketAddress(IpAddress(0x7F000001), static_cast<std::uint16_t>(port));
}

// A file that cannot be opened reads as empty text. The temporary stream lives to the end of its
// statement, so its buffer is still open while it is copied.
std::string ReadFile(const std::string& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// A TCP echo that keeps what it was sent, behind a proxy that the test starts.
class ProxiesPeer : public testing::Test {
 protected:
  // A skip here leaves out the test's body, but TearDown still runs, with no client made.
  void SetUp() override {
    for (const char* program : {"socat", "tinyproxy", "microsocks", "timeout"}) {
      if (!PeerProcess::Installed(program)) GTEST_SKIP() << program << " is not installed";
    }
    echo_port = PeerProcess::FreePort();
    // `fork` serves each connection in a child of its own. `tee -a` sends back what it reads and
    // appends it to a file, which shows the raw bytes that got through. The doubled -d makes socat
    // log the notices that the tests look for.
    echo.emplace(std::vector<std::string>{"socat", "-d", "-d",
                                          "TCP-LISTEN:" + std::to_string(echo_port) +
                                              ",bind=127.0.0.1,reuseaddr,fork",
                                          "SYSTEM:tee -a " + folder / "echoed"},
                 folder / "echo.log");
    echo->AwaitLogged("listening on");
  }

  // The client goes first, inside the worker, while the proxy and the echo still run.
  void TearDown() override {
    worker.Run([&] {
      hearing.Clear();
      client.reset();
    });
  }

  // Tinyproxy allows CONNECT to `allowed_port` alone: the echo's port opens the way, another one
  // brings a refusal.
  void StartTinyproxy(int allowed_port) {
    const int port = PeerProcess::FreePort();
    // The stream is a temporary, so the file is flushed and closed before tinyproxy starts and
    // reads it.
    std::ofstream(folder / "tinyproxy.conf")
        << "Port " << port << "\nListen 127.0.0.1\nTimeout 30\nMaxClients 8\nAllow 127.0.0.1\n"
        << "ConnectPort " << allowed_port << "\nLogLevel Info\n";
    proxy.emplace(std::vector<std::string>{"tinyproxy", "-d", "-c", folder / "tinyproxy.conf"},
                  folder / "proxy.log");
    proxy->AwaitListening(port);
    info = {.type = PROXY_HTTPS, .address = OnLoopback(port)};
  }

  // The proxy demands this user and password, but `info` is not given them here: each test fills
  // in what its client shall offer.
  void StartMicrosocks() {
    const int port = PeerProcess::FreePort();
    proxy.emplace(std::vector<std::string>{"microsocks", "-i", "127.0.0.1", "-p",
                                           std::to_string(port), "-u", "ann", "-P", "pw"},
                  folder / "proxy.log");
    proxy->AwaitListening(port);
    info.type = PROXY_SOCKS5;
    info.address = OnLoopback(port);
  }

  // Connects to the echo through the proxy, and waits for the connection or the close.
  void Dial() {
    worker.Run([&] {
      // The last argument leaves pseudo TLS out, so that the echo receives nothing but framed
      // packets. The handlers are subscribed in the same step that makes the client, before its
      // connection can be reported.
      client =
          factory.CreateClientTcpSocket(kLoopback, OnLoopback(echo_port), info, "Tazumo", false);
      ASSERT_TRUE(client);
      hearing += client->Connect.Subscribe([&] { ++connects; });
      hearing += client->CloseEvent.Subscribe([&](int error) { closes.push_back(error); });
      hearing += client->ReadPacket.Subscribe([&](const ReadPacketEventArgs& packet) {
        EXPECT_EQ(packet.len, packet.data.size());
        received.emplace_back(packet.data);
      });
    });
    // Either outcome ends the wait, so a refusal need not run into a timeout.
    worker.Await([&] { return connects > 0 || !closes.empty(); });
  }

  // "ABC" leaves as 00 03 41 42 43, and the echo returns those five bytes, which the client reads
  // as one packet again.
  void ExpectRoundTrip() {
    Dial();
    worker.Run([&] {
      EXPECT_EQ(connects, 1);
      EXPECT_EQ(client->Send("ABC"), 3);
    });
    worker.Await([&] { return !received.empty() || !closes.empty(); });
    worker.Run([&] {
      EXPECT_EQ(received, std::vector<std::string>{"ABC"});
      // 70000 does not fit the two bytes of the length. The packet is refused as a whole and the
      // connection stays open.
      EXPECT_EQ(client->Send(std::string(70000, 'x')), -1);
      EXPECT_EQ(client->GetError(), EMSGSIZE);
      EXPECT_TRUE(closes.empty());
    });
    // Anything that the refused packet let through would be there by now.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(ReadFile(folder / "echoed"),
              "\x00\x03"
              "ABC"s);
  }

  // Once the proxy has gone, the tunnel through it says so.
  void ExpectClosedWhenTheProxyEnds() {
    proxy.reset();
    worker.Await([&] { return !closes.empty(); });
    worker.Run([&] {
      // Only the number of closes is checked, not the error that came with them.
      EXPECT_EQ(closes.size(), 1U);
      EXPECT_EQ(client->GetState(), AsyncPacketSocket::STATE_CLOSED);
    });
  }

  void ExpectRefusal() {
    Dial();
    worker.Run([&] {
      EXPECT_EQ(connects, 0);
      EXPECT_EQ(closes, std::vector<int>{0});
    });
    // Socat logs this text for a connection it takes, so its absence shows that the proxy never
    // dialled the echo.
    EXPECT_EQ(ReadFile(echo->log()).find("accepting connection"), std::string::npos);
  }

  // Declared first and so destroyed last, after the processes that write their logs into it.
  support::TempFolder folder;
  int echo_port = 0;
  std::optional<PeerProcess> echo, proxy;
  ProxyInfo info;
  Worker worker;
  BasicPacketSocketFactory factory{&PhysicalSocketServer::Shared()};
  std::unique_ptr<AsyncPacketSocket> client;
  int connects = 0;
  std::vector<int> closes;
  std::vector<std::string> received;
  base::Subscriptions hearing;
};

TEST_F(ProxiesPeer, TinyproxyTunnelsPacketsToTheEcho) {
  StartTinyproxy(echo_port);
  ExpectRoundTrip();
  ExpectClosedWhenTheProxyEnds();
}

TEST_F(ProxiesPeer, TinyproxyRefusingThePortClosesWithErrorZero) {
  StartTinyproxy(443);
  ExpectRefusal();
  // Shows that tinyproxy itself turned the request down, and that the close had no other cause.
  EXPECT_NE(ReadFile(proxy->log()).find("Refused CONNECT"), std::string::npos);
}

TEST_F(ProxiesPeer, MicrosocksTunnelsPacketsWithAUserAndPassword) {
  StartMicrosocks();
  info.username = "ann";
  info.password = "pw";
  ExpectRoundTrip();
  ExpectClosedWhenTheProxyEnds();
}

TEST_F(ProxiesPeer, MicrosocksRefusesAWrongPassword) {
  StartMicrosocks();
  info.username = "ann";
  info.password = "wrong";
  ExpectRefusal();
}

// Without a user name the client offers only the method without authentication, which microsocks
// does not accept when it was started with a user and password.
TEST_F(ProxiesPeer, MicrosocksRefusesNoPassword) {
  StartMicrosocks();
  ExpectRefusal();
}

TEST(UdpEchoPeer, AnswersTheDatagramPacketSocket) {
  if (!PeerProcess::Installed("socat")) GTEST_SKIP() << "socat is not installed";
  support::TempFolder folder;
  const int port = PeerProcess::FreePort(true);
  // Each datagram is handled by a child that sends it back through a pipe, from the port on which
  // it came in.
  const PeerProcess echo({"socat", "-d", "-d",
                          "UDP4-RECVFROM:" + std::to_string(port) + ",bind=127.0.0.1,fork", "PIPE"},
                         folder / "echo.log");
  // The ping is sent once and not repeated, so it would be lost if socat were not receiving yet.
  echo.AwaitLogged("receiving on");
  Worker worker;
  std::unique_ptr<AsyncPacketSocket> socket;
  std::vector<std::string> received;
  TalkSocketAddress sender;
  base::Subscription hearing;
  worker.Run([&] {
    socket =
        BasicPacketSocketFactory(&PhysicalSocketServer::Shared()).CreateUdpSocket(kLoopback, 0, 0);
    hearing = socket->ReadPacket.Subscribe([&](const ReadPacketEventArgs& packet) {
      received.emplace_back(packet.data);
      sender = packet.address;
    });
    socket->SendTo("ping", OnLoopback(port));
  });
  worker.Await([&] { return !received.empty(); });
  worker.Run([&] {
    EXPECT_EQ(received, std::vector<std::string>{"ping"});
    // The packet's address is that of the echo, not the socket's own.
    EXPECT_TRUE(sender.Equals(OnLoopback(port)));
    hearing.Reset();
    socket.reset();
  });
}

}  // namespace
}  // namespace xmpp
