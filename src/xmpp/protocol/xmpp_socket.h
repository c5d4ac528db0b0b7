// The XMPP byte stream over plain TCP. Make one for each connect, on the worker that will use it.
#pragma once

#include <memory>
#include <string>

#include "xmpp/protocol/xmpp_async_socket.h"

namespace xmpp {

class AsyncSocket;

class XmppSocket final : public XmppAsyncSocket {
 public:
  XmppSocket();
  ~XmppSocket() override;

  SocketState state() const override { return state_; }
  int error() const override { return 0; }
  int GetError() const override { return error_; }

  bool Connect(const TalkSocketAddress& address) override;
  bool Read(std::span<char> buffer, std::size_t& length_read) override;
  bool Write(std::string_view bytes) override;
  // Lets go of the connection in every state, a pending connect included.
  bool Close() override;
  void Destructor() override { Close(); }
  // Throws NotSupported.
  bool StartTls(std::string_view domain) override;

 private:
  void Flush();

  std::unique_ptr<AsyncSocket> socket_;
  SocketState state_ = SocketState::STATE_CLOSED;
  std::string unsent_;
  int error_ = 0;
  base::Subscriptions subscriptions_;
};

}  // namespace xmpp
