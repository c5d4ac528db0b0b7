#include <gtest/gtest.h>

#include <cerrno>

#include "../worker.h"
#include "support/fake_stream/fake_stream.h"
#include "xmpp/sockets/socket_adapters.h"
#include "xmpp/sockets/socket_server.h"

namespace xmpp {
namespace {

using support::FakeStream;

const std::string kClientHello(BufferedReadAdapter::kSslClientHello);
const std::string kServerHello(BufferedReadAdapter::kSslServerHello);
const TalkSocketAddress kLoopback(IpAddress(0x7F000001), 0);

std::string ChangedAt(std::string text, std::size_t index) {
  text[index] ^= 0x20;
  return text;
}

// Everything that the socket has to give now.
std::string Drain(AsyncSocket& socket) {
  std::string all, chunk(70000, '\0');
  for (int count; (count = socket.Recv(chunk)) > 0;) all.append(chunk, 0, count);
  return all;
}

TEST(PseudoTls, TheClientGreetsAndConnectsOnceTheServersGreetingIsWhole) {
  for (std::size_t split = 0; split <= kServerHello.size(); ++split) {
    FakeStream::Log log;
    auto stream = std::make_unique<FakeStream>(log);
    FakeStream& far = *stream;
    AsyncSSLSocket client(std::move(stream));
    int connects = 0, reads = 0;
    base::Subscriptions hearing;
    hearing += client.ConnectEvent.Subscribe([&] { ++connects; });
    hearing += client.ReadEvent.Subscribe([&] { ++reads; });

    client.Connect(kLoopback);
    far.Accept();
    EXPECT_EQ(log.written, kClientHello);
    std::string buffer(10, '\0');
    EXPECT_EQ(client.Send("early"), -1);
    EXPECT_EQ(client.Recv(buffer), -1);
    EXPECT_EQ(client.GetError(), EWOULDBLOCK);

    far.Deliver(kServerHello.substr(0, split));
    EXPECT_EQ(connects, split == kServerHello.size() ? 1 : 0);
    far.Deliver(kServerHello.substr(split) + "after");
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(client.Recv(buffer), 5);
    EXPECT_EQ(buffer.substr(0, 5), "after");
    EXPECT_EQ(client.Send("now"), 3);
  }
}

TEST(PseudoTls, AClientConnectedAgainForgetsAGreetingCutShort) {
  for (std::size_t cut = 1; cut < kServerHello.size(); ++cut) {
    FakeStream::Log log;
    auto stream = std::make_unique<FakeStream>(log);
    FakeStream& far = *stream;
    AsyncSSLSocket client(std::move(stream));
    int connects = 0;
    base::Subscriptions hearing;
    hearing += client.ConnectEvent.Subscribe([&] { ++connects; });

    client.Connect(kLoopback);
    far.Accept();
    far.Deliver(kServerHello.substr(0, cut));
    far.Hangup(0);
    client.Connect(kLoopback);
    far.Accept();
    far.Deliver(kServerHello + "after");
    EXPECT_EQ(connects, 1) << cut;
    std::string buffer(10, '\0');
    ASSERT_EQ(client.Recv(buffer), 5) << cut;
    EXPECT_EQ(buffer.substr(0, 5), "after");
  }
}

TEST(PseudoTls, TheServerAnswersTheClientsGreetingOnce) {
  for (std::size_t split = 0; split <= kClientHello.size(); ++split) {
    FakeStream::Log log;
    auto stream = std::make_unique<FakeStream>(log);
    FakeStream& far = *stream;
    far.Accept();
    AsyncSSLServerSocket server(std::move(stream));
    far.Deliver(kClientHello.substr(0, split));
    far.Deliver(kClientHello.substr(split));
    EXPECT_EQ(log.written, kServerHello) << split;
    EXPECT_EQ(server.Send("x"), 1);
  }
}

TEST(PseudoTls, AnyOtherGreetingCloses) {
  FakeStream::Log client_log, server_log;
  AsyncSSLSocket client(std::make_unique<FakeStream>(client_log));
  AsyncSSLServerSocket server(std::make_unique<FakeStream>(server_log));
  std::vector<int> closes;
  base::Subscriptions hearing;
  hearing += client.CloseEvent.Subscribe([&](int error) { closes.push_back(error); });
  hearing += server.CloseEvent.Subscribe([&](int error) { closes.push_back(error); });
  client.Connect(kLoopback);
  static_cast<FakeStream&>(client.wrapped()).Deliver(ChangedAt(kServerHello, 78));
  static_cast<FakeStream&>(server.wrapped()).Deliver(ChangedAt(kClientHello, 0));
  EXPECT_EQ(closes, (std::vector<int>{0, 0}));
  EXPECT_EQ(client_log.closes, 1);
  EXPECT_EQ(server_log.closes, 1);
  EXPECT_TRUE(SSLAdapter::InitializeSSL());
  EXPECT_THROW(SChannelAdapter(std::make_unique<FakeStream>(client_log)).StartSSL("h", false),
               NotSupported);
}

// Both ends over loopback TCP, on one worker.
class PseudoTlsOverTcp : public testing::Test {
 protected:
  void SetUp() override {
    worker.Run([&] {
      listener = PhysicalSocketServer::Shared().CreateAsyncSocket(SocketType::kStream);
      ASSERT_EQ(listener->Bind(kLoopback), 0);
      ASSERT_EQ(listener->Listen(4), 0);
      address = listener->GetLocalAddress();
      hearing += listener->ReadEvent.Subscribe([&] {
        TalkSocketAddress peer;
        accepted = listener->Accept(peer);
      });
    });
  }
  void TearDown() override { Finish(); }

  // Before the test's own variables go, which the handlers may use.
  void Finish() {
    worker.Run([&] {
      hearing.Clear();
      client.reset();
      accepted.reset();
      listener.reset();
    });
  }

  void HearCloses(AsyncSocket& socket, std::vector<int>& closes) {
    hearing += socket.CloseEvent.Subscribe([&closes](int error) { closes.push_back(error); });
  }

  void ExpectBothEndsClosed() {
    worker.Await([&] { return !server_closes.empty() && !client_closes.empty(); });
    worker.Run([&] {
      EXPECT_EQ(server_closes, std::vector<int>{0});
      EXPECT_EQ(client_closes, std::vector<int>{0});
    });
  }

  std::unique_ptr<AsyncSocket> Stream() {
    return PhysicalSocketServer::Shared().CreateAsyncSocket(SocketType::kStream);
  }

  Worker worker;
  std::unique_ptr<AsyncSocket> listener, accepted, client;
  TalkSocketAddress address;
  std::vector<int> server_closes, client_closes;
  base::Subscriptions hearing;
};

TEST_F(PseudoTlsOverTcp, PassesAHundredKilobytesBothWays) {
  std::string to_server(100'000, '\0'), to_client(100'000, '\0');
  for (std::size_t i = 0; i < to_server.size(); ++i) {
    to_server[i] = static_cast<char>(i * 7);
    to_client[i] = static_cast<char>(i * 13);
  }
  std::string got_by_server, got_by_client;
  int connects = 0;
  worker.Run([&] {
    hearing += listener->ReadEvent.Subscribe([&] {
      accepted = std::make_unique<AsyncSSLServerSocket>(std::move(accepted));
      hearing += accepted->ReadEvent.Subscribe([&] {
        if (got_by_server.empty()) accepted->Send(to_client);
        got_by_server += Drain(*accepted);
      });
    });
    client = std::make_unique<AsyncSSLSocket>(Stream());
    hearing += client->ConnectEvent.Subscribe([&] {
      ++connects;
      EXPECT_EQ(client->Send(to_server), 100'000);
    });
    hearing += client->ReadEvent.Subscribe([&] { got_by_client += Drain(*client); });
    client->Connect(address);
  });
  worker.Await([&] { return got_by_server.size() >= to_server.size(); });
  worker.Await([&] { return got_by_client.size() >= to_client.size(); });
  worker.Run([&] {
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(got_by_server == to_server);
    EXPECT_TRUE(got_by_client == to_client);
  });
  Finish();
}

TEST_F(PseudoTlsOverTcp, AChangedGreetingClosesBothEnds) {
  worker.Run([&] {
    hearing += listener->ReadEvent.Subscribe([&] {
      accepted = std::make_unique<AsyncSSLServerSocket>(std::move(accepted));
      HearCloses(*accepted, server_closes);
    });
    client = Stream();
    hearing += client->ConnectEvent.Subscribe([&] { client->Send(ChangedAt(kClientHello, 40)); });
    HearCloses(*client, client_closes);
    client->Connect(address);
  });
  ExpectBothEndsClosed();
}

TEST_F(PseudoTlsOverTcp, AChangedServerGreetingClosesBothEnds) {
  worker.Run([&] {
    hearing += listener->ReadEvent.Subscribe([&] {
      hearing += accepted->ReadEvent.Subscribe([&] {
        if (Drain(*accepted).size() > 0) accepted->Send(ChangedAt(kServerHello, 1));
      });
      HearCloses(*accepted, server_closes);
    });
    client = std::make_unique<AsyncSSLSocket>(Stream());
    HearCloses(*client, client_closes);
    client->Connect(address);
  });
  ExpectBothEndsClosed();
}

}  // namespace
}  // namespace xmpp
