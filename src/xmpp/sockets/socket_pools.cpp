#include "xmpp/sockets/socket_pools.h"

#include <algorithm>

#include "xmpp/sockets/datagram_socket.h"

namespace xmpp {

void SocketEventArgsPool::Push(std::unique_ptr<SocketEventArgs> record) {
  Keep(std::move(record), [](SocketEventArgs& kept) {
    std::ranges::fill(kept.buffer, '\0');
    kept.remote.reset();
    kept.error = 0;
  });
}

std::unique_ptr<SocketEventArgs> RecvSocketEventArgsPool::Pop() {
  if (auto record = Take()) return record;
  auto record = std::make_unique<SocketEventArgs>();
  record->buffer.assign(TalkPhysicalSocket::MAX_BUFFER_SIZE, '\0');
  record->count = record->buffer.size();
  return record;
}

std::unique_ptr<SocketEventArgs> SendSocketEventArgsPool::Pop() {
  if (auto record = Take()) return record;
  return std::make_unique<SocketEventArgs>();
}

std::unique_ptr<UdpSocketReadEvent> UDPSocketReadEventArgsPool::Pop() {
  if (auto record = Take()) return record;
  return std::make_unique<UdpSocketReadEvent>();
}

void UDPSocketReadEventArgsPool::Push(std::unique_ptr<UdpSocketReadEvent> record) {
  Keep(std::move(record), [](UdpSocketReadEvent& kept) { kept = {}; });
}

SocketPools& SocketPools::Get() {
  // Never destroyed, so that a socket's thread still running as the process ends finds them.
  static SocketPools* const pools = new SocketPools;
  return *pools;
}

}  // namespace xmpp
