/*
 * Sends real datagrams over loopback between sockets made by the shared socket server. The sockets
 * are made, used and destroyed inside Worker::Run, and between those steps the test waits until
 * its count of ReadEvents reaches the number it expects. Covered are the sizes and sender of what
 * is read, failed binds, the effect of Close, and the stream calls that a datagram socket refuses
 * or ignores.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "../worker.h"
#include "xmpp/sockets/datagram_socket.h"

namespace xmpp {
namespace {

// Port 0 lets the system choose a free port, so the tests read the real one back with
// GetLocalAddress after Bind.
const TalkSocketAddress kAnyLoopbackPort(IpAddress(0x7F000001), 0);

std::unique_ptr<AsyncSocket> MakeDatagramSocket() {
  return PhysicalSocketServer::Shared().CreateAsyncSocket(SocketType::kDatagram);
}

TEST(DatagramSocket, EachDatagramIsOneReadAndComesFromItsSender) {
  Worker worker;
  std::unique_ptr<AsyncSocket> receiver, sender;
  int reads = 0;
  base::Subscription counting;
  TalkSocketAddress to, from;
  worker.Run([&] {
    receiver = MakeDatagramSocket();
    sender = MakeDatagramSocket();
    counting = receiver->ReadEvent.Subscribe([&] { ++reads; });
    ASSERT_EQ(receiver->Bind(kAnyLoopbackPort), 0);
    ASSERT_EQ(sender->Bind(kAnyLoopbackPort), 0);
    to = receiver->GetLocalAddress();
    from = sender->GetLocalAddress();
    EXPECT_EQ(to.IPAsString(), "127.0.0.1");
    EXPECT_NE(to.port(), 0);
    // The view is longer than what is sent: only its first bytes go.
    const std::string bytes(5000, 'x');
    for (const std::size_t size : {1, 4000, 4001}) {
      // The result is 1 for 4000 bytes as well as for one byte, so it must not be taken for a byte
      // count.
      EXPECT_EQ(sender->SendTo(std::string_view(bytes).substr(0, size), to), 1);
    }
  });
  worker.Await([&] { return reads == 3; });
  worker.Run([&] {
    std::string buffer(5000, '\0');
    // The datagram of 4001 bytes is read as 4000. Its last byte is dropped and not kept for the
    // next read, which finds nothing.
    for (const int size : {1, 4000, 4000}) {
      TalkSocketAddress address;
      EXPECT_EQ(receiver->RecvFrom(buffer, address), size);
      EXPECT_TRUE(address.Equals(from)) << address.ToString();
    }
    // An empty queue gives 0, not -1, and leaves the address argument alone. It starts as the
    // receiver's own address, so that writing the sender's into it would show.
    TalkSocketAddress untouched = to;
    EXPECT_EQ(receiver->RecvFrom(buffer, untouched), 0);
    EXPECT_TRUE(untouched.Equals(to));
    receiver.reset();
    sender.reset();
  });
}

TEST(DatagramSocket, ClosingDropsWhatWaitsAndRefusesToSend) {
  Worker worker;
  std::unique_ptr<AsyncSocket> receiver, sender;
  int reads = 0;
  base::Subscription counting;
  worker.Run([&] {
    receiver = MakeDatagramSocket();
    sender = MakeDatagramSocket();
    counting = receiver->ReadEvent.Subscribe([&] { ++reads; });
    ASSERT_EQ(receiver->Bind(kAnyLoopbackPort), 0);
    // A port that is taken refuses a second bind.
    std::unique_ptr<AsyncSocket> rival = MakeDatagramSocket();
    EXPECT_EQ(rival->Bind(receiver->GetLocalAddress()), -1);
    EXPECT_EQ(rival->GetError(), EADDRINUSE);
    // The socket is an IPv4 one, so an IPv6 address fails by its family, even with port 0.
    EXPECT_EQ(rival->Bind(TalkSocketAddress(*IpAddress::Parse("::1"), 0)), -1);
    EXPECT_EQ(rival->GetError(), EAFNOSUPPORT);
    // Sending binds the sender, and then it hears answers too.
    sender->SendTo("a", receiver->GetLocalAddress());
  });
  worker.Await([&] { return reads == 1; });
  worker.Run([&] {
    sender->SendTo("b", receiver->GetLocalAddress());
    // The sender never called Bind, so a port other than 0 can only come from its SendTo.
    EXPECT_NE(sender->GetLocalAddress().port(), 0);
    EXPECT_EQ(receiver->SendTo("c", sender->GetLocalAddress()), 1);
  });
  // ReadEvent comes for each datagram although RecvFrom has not been called yet, so "a" and "b"
  // both still wait when the socket is closed below.
  worker.Await([&] { return reads == 2; });
  worker.Run([&] {
    std::string buffer(10, '\0');
    TalkSocketAddress address;
    EXPECT_EQ(receiver->Close(), 0);
    EXPECT_EQ(receiver->RecvFrom(buffer, address), 0);
    EXPECT_EQ(receiver->SendTo("d", sender->GetLocalAddress()), -1);
  });
  worker.Settle();
  worker.Run([&] {
    // A ReadEvent raised by or after Close would take the count past 2.
    EXPECT_EQ(reads, 2);
    receiver.reset();
    sender.reset();
  });
}

TEST(DatagramSocket, HasNoStreamOperations) {
  Worker worker;
  worker.Run([&] {
    const std::unique_ptr<AsyncSocket> socket = MakeDatagramSocket();
    int value = 0;
    TalkSocketAddress address;
    EXPECT_THROW(socket->Listen(1), NotSupported);
    EXPECT_THROW(socket->Accept(address), NotSupported);
    EXPECT_THROW(socket->GetOption(TalkSocket::OPT_RCVBUF, value), NotSupported);
    // Unlike the calls above, Send and Connect do not throw. They return 0 and do nothing that the
    // state shows: it reads CS_CONNECTING.
    EXPECT_EQ(socket->Send("x"), 0);
    EXPECT_EQ(socket->Connect(address), 0);
    EXPECT_EQ(socket->GetState(), TalkSocket::CS_CONNECTING);
    EXPECT_THROW(PhysicalSocketServer::Shared().CreateAsyncSocket(2), NotSupported);
  });
}

}  // namespace
}  // namespace xmpp
