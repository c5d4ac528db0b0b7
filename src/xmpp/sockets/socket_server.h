// Where sockets come from. The server is stateless, so one shared instance serves every thread.
#pragma once

#include <memory>

#include "xmpp/base/async_socket.h"
#include "xmpp/base/ip_address.h"

namespace xmpp {

enum class SocketType { kStream, kDatagram };

class SocketFactory {
 public:
  virtual ~SocketFactory() = default;
  // Null when the system gives no socket.
  virtual std::unique_ptr<TalkSocket> CreateSocket(SocketType type, AddressFamily family) = 0;
  virtual std::unique_ptr<AsyncSocket> CreateAsyncSocket(SocketType type) = 0;
};

// What a socket server would wait on for events.
class Dispatcher {
 public:
  virtual ~Dispatcher() = default;
};

// A stream asks for a TCP socket, a datagram for a UDP socket, each for the calling TalkThread.
class PhysicalSocketServer final : public SocketFactory {
 public:
  static PhysicalSocketServer& Shared();

  std::unique_ptr<TalkSocket> CreateSocket(SocketType type, AddressFamily family) override;
  std::unique_ptr<AsyncSocket> CreateAsyncSocket(SocketType type) override;
  // Plain numbers name no type: these throw NotSupported.
  std::unique_ptr<TalkSocket> CreateSocket(int type, int family);
  std::unique_ptr<AsyncSocket> CreateAsyncSocket(int type);

  // Every socket raises its own events, so there is nothing to watch.
  void Add(Dispatcher*) {}
  void Remove(Dispatcher*) {}
};

}  // namespace xmpp
