#include "xmpp/sockets/socket_server.h"

#include "xmpp/base/physical_socket.h"
#include "xmpp/sockets/datagram_socket.h"

namespace xmpp {

PhysicalSocketServer& PhysicalSocketServer::Shared() {
  static PhysicalSocketServer server;
  return server;
}

std::unique_ptr<TalkSocket> PhysicalSocketServer::CreateSocket(SocketType type, AddressFamily) {
  return CreateAsyncSocket(type);
}

std::unique_ptr<AsyncSocket> PhysicalSocketServer::CreateAsyncSocket(SocketType type) {
  if (type == SocketType::kStream) return std::make_unique<PhysicalSocket>();
  auto socket = std::make_unique<TalkPhysicalSocket>(this, AddressFamily::kIPv4);
  if (!socket->Create(AddressFamily::kIPv4, SocketType::kDatagram)) return nullptr;
  return socket;
}

std::unique_ptr<TalkSocket> PhysicalSocketServer::CreateSocket(int, int) {
  throw NotSupported("CreateSocket by number");
}

std::unique_ptr<AsyncSocket> PhysicalSocketServer::CreateAsyncSocket(int) {
  throw NotSupported("CreateAsyncSocket by number");
}

}  // namespace xmpp
