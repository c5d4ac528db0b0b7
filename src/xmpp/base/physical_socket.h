// A TCP connection. A thread of its own does the waiting, and only stages bytes and posts; every
// event is raised on the TalkThread that made the socket, which must outlive it.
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
  TalkSocketAddress GetLocalAddress() const override { return {}; }
  TalkSocketAddress GetRemoteAddress() const override { return remote_; }
  int Bind(const TalkSocketAddress&) override { return 0; }

  // These throw NotSupported.
  int SendTo(std::string_view, const TalkSocketAddress&) override;
  int RecvFrom(std::span<char>, TalkSocketAddress&) override;
  int Listen(int) override;
  std::unique_ptr<AsyncSocket> Accept(TalkSocketAddress&) override;
  int GetOption(Option, int&) override;
  int SetOption(Option, int) override;
  int EstimateMTU(std::uint16_t&) override;

 private:
  enum MessageId { MSG_READ, MSG_CONNECT, MSG_CLOSE };
  class Link;

  void OnMessage(Message& message) override;

  TalkThread& owner_;
  std::unique_ptr<Link> link_;
  TalkSocketAddress remote_;
  ConnState state_ = CS_CLOSED;
  int error_ = 0;
};

}  // namespace xmpp
