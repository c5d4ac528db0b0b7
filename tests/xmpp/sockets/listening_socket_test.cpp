#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

#include "../worker.h"
#include "xmpp/base/physical_socket.h"

namespace xmpp {
namespace {

// Whether a connection of the local loopback port `port` lingers in TIME-WAIT.
bool LingersInTimeWait(std::uint16_t port) {
  constexpr int kTimeWait = 6;
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);
  while (std::getline(table, line)) {
    unsigned local_ip = 0, local_port = 0, remote_ip = 0, remote_port = 0, state = 0;
    if (std::sscanf(line.c_str(), " %*d: %x:%x %x:%x %x", &local_ip, &local_port, &remote_ip,
                    &remote_port, &state) == 5 &&
        local_port == port && state == kTimeWait) {
      return true;
    }
  }
  return false;
}

// A server that listens on `port`, and the connections that it has taken.
struct Server {
  int Listen(const TalkSocketAddress& address) {
    socket = std::make_unique<PhysicalSocket>();
    hearing = socket->ReadEvent.Subscribe([this] {
      TalkSocketAddress remote;
      while (auto taken = socket->Accept(remote)) accepted.push_back(std::move(taken));
    });
    if (socket->Bind(address) != 0) return socket->GetError();
    return socket->Listen(4) == 0 ? 0 : socket->GetError();
  }

  std::unique_ptr<PhysicalSocket> socket;
  std::vector<std::unique_ptr<AsyncSocket>> accepted;
  base::Subscription hearing;
};

TEST(ListeningSocket, TakesAPortAgainWhileItsLastConnectionLingers) {
  Worker worker;
  Server first, second;
  std::unique_ptr<PhysicalSocket> client;
  int client_closes = 0;
  base::Subscription hearing;
  TalkSocketAddress address(IpAddress(0x7F000001), 0);
  worker.Run([&] {
    ASSERT_EQ(first.Listen(address), 0);
    address = first.socket->GetLocalAddress();
    client = std::make_unique<PhysicalSocket>();
    hearing = client->CloseEvent.Subscribe([&](int) { ++client_closes; });
    client->Connect(address);
  });
  worker.Await([&] { return first.accepted.size() == 1; });
  // The server ends the connection first, so that the lingering end is the one on its port.
  worker.Run([&] { first.accepted.clear(); });
  worker.Await([&] { return client_closes == 1; });
  worker.Run([&] {
    client.reset();
    first.socket.reset();
  });
  worker.Await([&] { return LingersInTimeWait(address.port()); });

  Server third;
  worker.Run([&] {
    EXPECT_EQ(second.Listen(address), 0);
    // One that listens keeps its port for itself.
    EXPECT_EQ(third.Listen(address), EADDRINUSE);
    client = std::make_unique<PhysicalSocket>();
    client->Connect(address);
  });
  worker.Await([&] { return second.accepted.size() == 1; });
  worker.Run([&] {
    hearing.Reset();
    client.reset();
    second.accepted.clear();
    second.socket.reset();
    third.socket.reset();
  });
}

}  // namespace
}  // namespace xmpp
