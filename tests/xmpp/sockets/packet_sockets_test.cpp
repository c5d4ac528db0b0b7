/*
 * Checks packet sockets on two levels. FramedOverFake lays an AsyncTCPSocket over a FakeStream, so
 * that framing, short writes and split reads can be compared byte by byte without a network.
 * PacketFactory has BasicPacketSocketFactory build UDP and TCP sockets on loopback, works with
 * them inside Worker::Run and waits for the packets with Await. Over TCP a packet travels behind
 * its length in two bytes, high byte first.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "../worker.h"
#include "support/fake_stream/fake_stream.h"
#include "xmpp/base/physical_socket.h"
#include "xmpp/base/talk_thread.h"
#include "xmpp/sockets/packet_sockets.h"
#include "xmpp/sockets/proxy_sockets.h"
#include "xmpp/sockets/socket_adapters.h"

namespace xmpp {
namespace {

using namespace std::string_literals;
using support::FakeStream;
using Packets = std::vector<std::string>;

const TalkSocketAddress kLoopback(IpAddress(0x7F000001), 0);

// The stream is connected and accepted before the packet socket is laid over it, so a test starts
// with a connection that stands. The log belongs to the fixture and not to the stream, so it can
// be read whatever becomes of the socket.
struct FramedOverFake : testing::Test {
  FramedOverFake() {
    auto stream = std::make_unique<FakeStream>(log);
    far = stream.get();
    far->Connect(TalkSocketAddress(IpAddress(0x0A000001), 9));
    far->Accept();
    socket = std::make_unique<AsyncTCPSocket>(std::move(stream), false);
    hearing += socket->ReadPacket.Subscribe(
        [this](const ReadPacketEventArgs& packet) { received.emplace_back(packet.data); });
  }

  FakeStream::Log log;
  // Owned by `socket` through the stream moved into it, so it dangles once `socket` is reset.
  FakeStream* far;
  std::unique_ptr<AsyncTCPSocket> socket;
  Packets received;
  base::Subscriptions hearing;
};

TEST_F(FramedOverFake, EachPacketGoesBehindItsLength) {
  // Send returns the length of the payload: 3, though five bytes reach the stream.
  EXPECT_EQ(socket->Send("abc"), 3);
  EXPECT_EQ(log.written,
            "\x00\x03"
            "abc"s);
  EXPECT_EQ(socket->Send(std::string(65535, 'x')), 65535);
  // 65535 is the largest length that two bytes can hold. The first packet took 2 + 3 bytes, so
  // this header starts at offset 5.
  EXPECT_EQ(log.written.substr(5, 2), "\xFF\xFF");
  log.written.clear();
  for (const std::size_t size : {65536, 70000}) {
    EXPECT_EQ(socket->Send(std::string(size, 'x')), -1);
    EXPECT_EQ(socket->GetError(), EMSGSIZE);
  }
  // An empty packet is a packet too, and goes out as a bare header. As the log was cleared before
  // the oversized packets, the exact match below also shows that no byte of those was written.
  EXPECT_EQ(socket->Send(""), 0);
  EXPECT_EQ(log.written, "\x00\x00"s);
  EXPECT_EQ(socket->SendRaw("raw"), 3);

  // The stream is connected to port 9 of this address. SendTo accepts that one destination, and
  // the same host with port 10 counts as not connected.
  EXPECT_EQ(socket->SendTo("x", TalkSocketAddress(IpAddress(0x0A000001), 10)), -1);
  EXPECT_EQ(socket->GetError(), ENOTCONN);
  EXPECT_EQ(socket->SendTo("x", TalkSocketAddress(IpAddress(0x0A000001), 9)), 1);
  EXPECT_EQ(socket->GetState(), AsyncPacketSocket::STATE_CONNECTED);
}

TEST_F(FramedOverFake, APacketSentWhileOutputWaitsIsDropped) {
  // A write now takes at most two bytes, so of the frame 00 03 "abc" the header goes out and three
  // bytes wait.
  log.send_limit = 2;
  EXPECT_EQ(socket->Send("abc"), 3);
  // The result is still 2, as if the packet had gone: a caller cannot tell from it that the packet
  // was dropped.
  EXPECT_EQ(socket->Send("de"), 2);
  EXPECT_EQ(log.written, "\x00\x03"s);
  // The three waiting bytes need two writes of at most two bytes. The third raise finds nothing
  // left, and "de" does not turn up.
  far->WriteEvent.Raise();
  far->WriteEvent.Raise();
  far->WriteEvent.Raise();
  EXPECT_EQ(log.written,
            "\x00\x03"
            "abc"s);
  // With the output empty again a packet is accepted. Its header uses up the limit of two, so the
  // letter stays behind.
  EXPECT_EQ(socket->Send("f"), 1);
  EXPECT_EQ(log.written,
            "\x00\x03"
            "abc\x00\x01"s);
}

TEST_F(FramedOverFake, ReadsWholePacketsAndKeepsTheRest) {
  // A whole packet, then the header of a packet of one byte whose payload has not come. That
  // header has to be kept until the next delivery.
  far->Deliver("\x00\x02\x41\x42\x00\x01"s);
  EXPECT_EQ(received, Packets{"AB"});
  // Brings the missing "C", an empty packet, and the first half of a length. The second half, 03,
  // opens the next delivery, so a header may be split as well.
  far->Deliver("\x43\x00\x00\x00"s);
  EXPECT_EQ(received, (Packets{"AB", "C", ""}));
  far->Deliver("\x03xyz"s);
  EXPECT_EQ(received, (Packets{"AB", "C", "", "xyz"}));

  // Whatever came at once is read, even beyond the room that one read has.
  received.clear();
  const std::string big(30000, 'b');
  // 0x7530 is 30000, so the three frames make 90006 bytes in one delivery.
  const std::string framed = "\x75\x30"s + big;
  far->Deliver(framed + framed + framed);
  ASSERT_EQ(received.size(), 3U);
  for (const std::string& packet : received) EXPECT_TRUE(packet == big) << packet.size();
  received = {"AB", "C", "", "xyz"};

  // One that closes the socket in its handler stops the reading there.
  hearing += socket->ReadPacket.Subscribe([this](const ReadPacketEventArgs&) { socket.reset(); });
  // The fixture's handler was subscribed first and notes "p" before the new one destroys the
  // socket. "q" has already been delivered by then, but must not be raised, and the reading loop
  // must not touch the socket again.
  far->Deliver("\x00\x01p\x00\x01q"s);
  EXPECT_EQ(received, (Packets{"AB", "C", "", "xyz", "p"}));
}

class PacketFactory : public testing::Test {
 protected:
  // Tests whose handlers use local variables call Finish themselves, as those are gone by now. The
  // second call then finds nothing left to drop.
  void TearDown() override { Finish(); }

  // Before the test's own variables go, which the handlers may use.
  void Finish() {
    worker.Run([&] {
      // Handlers go first, since they reach into `connection` and `sockets`, which are emptied
      // next.
      hearing.Clear();
      connection.reset();
      sockets.clear();
    });
  }

  // Takes ownership. The reference stays good when the vector grows, because it names the socket
  // on the heap and not the vector's slot.
  AsyncPacketSocket& Keep(std::unique_ptr<AsyncPacketSocket> socket) {
    EXPECT_TRUE(socket);
    sockets.push_back(std::move(socket));
    return *sockets.back();
  }

  Worker worker;
  BasicPacketSocketFactory factory{&PhysicalSocketServer::Shared()};
  std::vector<std::unique_ptr<AsyncPacketSocket>> sockets;
  std::shared_ptr<AsyncPacketSocket> connection;
  base::Subscriptions hearing;
};

TEST_F(PacketFactory, BindsTheFirstFreePortOfTheRange) {
  worker.Run([&] {
    AsyncPacketSocket& first = Keep(factory.CreateUdpSocket(kLoopback, 0, 0));
    const int taken = first.GetLocalAddress().port();
    ASSERT_NE(taken, 0);
    // `first` still holds the port `taken`, so the search has to move on to the next one.
    AsyncPacketSocket& second = Keep(factory.CreateUdpSocket(kLoopback, taken, taken + 1));
    EXPECT_EQ(second.GetLocalAddress().port(), taken + 1);
    EXPECT_FALSE(factory.CreateUdpSocket(kLoopback, taken, taken));
    // A range whose low end lies above its high end holds no port.
    EXPECT_FALSE(factory.CreateUdpSocket(kLoopback, taken + 1, taken));
    // Numbers that are no ports bind nothing, rather than a port they wrap round to.
    for (const auto& [low, high] : {std::pair{65536, 65536}, {-1, -1}, {taken, 65536 + taken}}) {
      // Cut to 16 bits, 65536 would become 0, which means any port, and -1 would become 65535. The
      // last pair begins with a real port but ends past 65535, and is refused as a whole.
      EXPECT_FALSE(factory.CreateUdpSocket(kLoopback, low, high)) << low << ".." << high;
    }
    EXPECT_FALSE(
        factory.CreateServerTcpSocket(TalkSocketAddress(IpAddress(0x01020304), 0), 0, 0, false));
  });
}

TEST_F(PacketFactory, EachDatagramIsAPacketFromItsSender) {
  Packets received;
  TalkSocketAddress sender;
  worker.Run([&] {
    AsyncPacketSocket& receiver = Keep(factory.CreateUdpSocket(kLoopback, 0, 0));
    AsyncPacketSocket& talker =
        Keep(AsyncUDPSocket::Create(PhysicalSocketServer::Shared(), kLoopback));
    EXPECT_EQ(receiver.GetState(), AsyncPacketSocket::STATE_BOUND);
    hearing += receiver.ReadPacket.Subscribe([&](const ReadPacketEventArgs& packet) {
      received.emplace_back(packet.data);
      sender = packet.address;
    });
    talker.SendTo("one", receiver.GetLocalAddress());
    talker.SendTo("two", receiver.GetLocalAddress());
  });
  worker.Await([&] { return received.size() == 2; });
  worker.Run([&] {
    EXPECT_EQ(received, (Packets{"one", "two"}));
    // sockets[1] is the talker, the second one kept.
    EXPECT_TRUE(sender.Equals(sockets[1]->GetLocalAddress()));
  });
  Finish();
}

// The client's Connect sends "ping", the server's handler answers with "pong" while it is still
// handling the read, and the pong ends the wait.
TEST_F(PacketFactory, AClientAndServerTalkInPacketsThroughThePseudoTlsGreeting) {
  Packets heard_by_server, heard_by_client;
  int connects = 0;
  worker.Run([&] {
    AsyncPacketSocket& server = Keep(factory.CreateServerTcpSocket(kLoopback, 0, 0, true));
    EXPECT_EQ(server.GetState(), AsyncPacketSocket::STATE_BOUND);
    hearing += server.NewConnection.Subscribe([&](const std::shared_ptr<AsyncPacketSocket>& peer) {
      // Kept in the fixture so that the peer outlives this handler and can be answered through.
      connection = peer;
      hearing += peer->ReadPacket.Subscribe([&](const ReadPacketEventArgs& packet) {
        heard_by_server.emplace_back(packet.data);
        connection->Send("pong");
      });
    });
    AsyncPacketSocket& client =
        Keep(factory.CreateClientTcpSocket(kLoopback, server.GetLocalAddress(), {}, "A", true));
    EXPECT_EQ(client.GetState(), AsyncPacketSocket::STATE_CONNECTING);
    // Still in time, as the client was made in this same step and is only connecting.
    hearing += client.Connect.Subscribe([&] {
      ++connects;
      sockets[1]->Send("ping");
    });
    hearing += client.ReadPacket.Subscribe(
        [&](const ReadPacketEventArgs& packet) { heard_by_client.emplace_back(packet.data); });
  });
  worker.Await([&] { return !heard_by_client.empty(); });
  worker.Run([&] {
    EXPECT_EQ(connects, 1);
    // Exactly one packet on each side: the bytes of the greeting never surface as packets.
    EXPECT_EQ(heard_by_server, Packets{"ping"});
    EXPECT_EQ(heard_by_client, Packets{"pong"});
  });
  Finish();
}

// No connection is awaited here; the test only unwraps the layers. From the outside in they are
// packets, pseudo TLS, SOCKS5 and the physical socket. A cast to a reference throws if a layer has
// another type, which fails the test.
TEST_F(PacketFactory, StacksTheProxyUnderThePseudoTlsSocket) {
  worker.Run([&] {
    const ProxyInfo socks{.type = PROXY_SOCKS5,
                          .address = TalkSocketAddress(IpAddress(0x7F000001), 1)};
    auto client = factory.CreateClientTcpSocket(kLoopback, TalkSocketAddress(IpAddress(1), 2),
                                                socks, "A", true);
    auto& packets = dynamic_cast<AsyncTCPSocket&>(*client);
    auto& secure = dynamic_cast<AsyncSSLSocket&>(packets.wrapped());
    auto& proxy = dynamic_cast<AsyncSocksProxySocket&>(secure.wrapped());
    EXPECT_NO_THROW(dynamic_cast<PhysicalSocket&>(proxy.wrapped()));
    int no_delay = 0;
    // The option is read from the innermost socket, where the factory has already turned it on.
    EXPECT_EQ(proxy.wrapped().GetOption(TalkSocket::OPT_NODELAY, no_delay), 0);
    EXPECT_EQ(no_delay, 1);

    const ProxyInfo https{.type = PROXY_HTTPS};
    auto plain = factory.CreateClientTcpSocket(kLoopback, TalkSocketAddress(IpAddress(1), 2), https,
                                               "A", false);
    // Without pseudo TLS the proxy socket lies directly under the packet socket.
    EXPECT_NO_THROW(
        dynamic_cast<AsyncHttpsProxySocket&>(dynamic_cast<AsyncTCPSocket&>(*plain).wrapped()));
  });

  // A factory made from a thread uses that thread's socket server. A thread that was given none
  // yields a factory that returns null sockets.
  TalkThread held(&PhysicalSocketServer::Shared(), "held");
  EXPECT_EQ(BasicPacketSocketFactory(&held).socket_factory(), &PhysicalSocketServer::Shared());
  TalkThread bare;
  EXPECT_FALSE(BasicPacketSocketFactory(&bare).CreateUdpSocket(kLoopback, 0, 0));
}

}  // namespace
}  // namespace xmpp
