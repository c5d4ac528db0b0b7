// A TCP connection, or a listening socket that hands out the connections it accepts. A thread of
// its own does the waiting, and only stages bytes and posts; every event is raised on the
// TalkThread that made the socket, which must outlive it.
#pragma once

#include <memory>

#include "xmpp/base/async_socket.h"
#include "xmpp/base/message.h"

namespace xmpp {

class TalkThread;

class PhysicalSocket final : public AsyncSocket, private MessageHandler {
 public:
  // Receiving pauses while this many bytes wait for Recv.
  static constexpr std::size_t max_buffer_size = 64000;

  PhysicalSocket();
  ~PhysicalSocket() override;

  // Takes the address now, so that a port that is taken fails here; a later Connect or Listen uses
  // it. A port whose last connections linger in TIME-WAIT is not taken. -1 and the error on a
  // failure.
  int Bind(const TalkSocketAddress& address) override;
  // On a bound socket. A ReadEvent follows each connection that comes in.
  int Listen(int backlog) override;
  // The oldest connection waiting, already connected; null when none waits.
  std::unique_ptr<AsyncSocket> Accept(TalkSocketAddress& address) override;

  // ConnectEvent or CloseEvent follows; CloseEvent comes at most once, with 0 for a clean end.
  int Connect(const TalkSocketAddress& address) override;
  // Queues all the bytes, or none when there is no connection. A later failure is a CloseEvent.
  int Send(std::string_view bytes) override;
  int Recv(std::span<char> buffer) override;
  // Works in every state. No event follows it.
  int Close() override;

  ConnState GetState() const override { return state_; }
  int GetError() const override { return error_; }
  void SetError(int error) override { error_ = error; }
  bool IsBlocking() const override { return false; }
  // Empty until bound or connected.
  TalkSocketAddress GetLocalAddress() const override;
  TalkSocketAddress GetRemoteAddress() const override { return remote_; }
  // Only OPT_NODELAY, which is on unless it is turned off before Connect; the rest are ignored.
  int GetOption(Option option, int& value) override;
  int SetOption(Option option, int value) override;

  // These throw NotSupported.
  int SendTo(std::string_view, const TalkSocketAddress&) override;
  int RecvFrom(std::span<char>, TalkSocketAddress&) override;
  int EstimateMTU(std::uint16_t&) override;

 private:
  enum MessageId { MSG_READ, MSG_CONNECT, MSG_CLOSE };
  class Link;
  class Acceptor;

  // Over a connection that an Acceptor took.
  PhysicalSocket(int connected, TalkSocketAddress remote);

  void OnMessage(Message& message) override;
  int Fail(int error);
  void ReleaseBound();

  TalkThread& owner_;
  std::unique_ptr<Link> link_;
  std::unique_ptr<Acceptor> acceptor_;
  // The descriptor that Bind took, until Connect or Listen takes it over.
  int bound_ = -1;
  int descriptor_ = -1;
  bool no_delay_ = true;
  TalkSocketAddress remote_;
  ConnState state_ = CS_CLOSED;
  int error_ = 0;
};

}  // namespace xmpp
