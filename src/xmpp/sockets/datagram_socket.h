// A UDP socket that never blocks. A thread of its own sends and keeps one receive outstanding;
// every event is raised on the TalkThread that made the socket, which must outlive it. IPv4 only.
#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "xmpp/base/async_socket.h"
#include "xmpp/base/message.h"
#include "xmpp/sockets/socket_pools.h"
#include "xmpp/sockets/socket_server.h"

namespace xmpp {

class TalkThread;

class TalkPhysicalSocket final : public AsyncSocket, private MessageHandler {
 public:
  // The largest datagram received whole; the rest of a longer one is lost.
  static constexpr int MAX_BUFFER_SIZE = 4000;

  TalkPhysicalSocket(PhysicalSocketServer* server, AddressFamily family);
  ~TalkPhysicalSocket() override;

  // Makes the system's socket. Throws std::system_error when it has none to give.
  bool Create(AddressFamily family, SocketType type);

  // Binds to the address (port 0: one that is free) and starts receiving. -1 and the error when
  // the address is taken or not this machine's.
  int Bind(const TalkSocketAddress& address) override;
  // The bound address, once bound or once something was sent.
  TalkSocketAddress GetLocalAddress() const override;
  // There is never a peer: a fixed stand-in.
  TalkSocketAddress GetRemoteAddress() const override;
  // Only marks the socket connecting; no event follows.
  int Connect(const TalkSocketAddress& address) override;
  int Send(std::string_view) override { return 0; }
  // Sends a copy of the bytes and answers 1, or -1 once the socket is closed. A failure is silent.
  // The first send starts receiving, when Bind has not.
  int SendTo(std::string_view bytes, const TalkSocketAddress& address) override;
  int Recv(std::span<char>) override { return 0; }
  // The oldest datagram waiting, as far as it fits, and its sender; 0 when none waits.
  int RecvFrom(std::span<char> buffer, TalkSocketAddress& address) override;
  // Releases the socket and drops the datagrams and events still waiting.
  int Close() override;
  int GetError() const override { return error_; }
  void SetError(int error) override { error_ = error; }
  bool IsBlocking() const override { return false; }
  ConnState GetState() const override { return state_; }

  // These throw NotSupported.
  int Listen(int) override;
  std::unique_ptr<AsyncSocket> Accept(TalkSocketAddress&) override;
  int EstimateMTU(std::uint16_t&) override;
  int GetOption(Option, int&) override;
  int SetOption(Option, int) override;

 private:
  enum MessageId { MSG_READ, MSG_CONNECT, MSG_CLOSE };
  class Link;

  void OnMessage(Message& message) override;
  // On the link's thread.
  void OnReceived(std::unique_ptr<UdpSocketReadEvent> datagram);

  AddressFamily family_;
  PhysicalSocketServer* ss_;
  TalkThread& m_currentThread;
  std::unique_ptr<Link> s_;
  ConnState state_ = CS_CLOSED;
  int error_ = 0;
  std::mutex queue_mutex_;
  std::deque<std::unique_ptr<UdpSocketReadEvent>> queue_;
};

}  // namespace xmpp
