// Sockets that never block, and raise their events on the thread that made them.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "xmpp/base/talk_socket_address.h"

namespace xmpp {

// Thrown by an operation that this kind of socket does not have.
class NotSupported : public std::logic_error {
 public:
  explicit NotSupported(const std::string& operation)
      : std::logic_error(operation + " is not supported") {}
};

// Errors are errno values; 0 is none.
class TalkSocket {
 public:
  enum ConnState { CS_CLOSED, CS_CONNECTING, CS_CONNECTED };
  enum Option { OPT_DONTFRAGMENT, OPT_RCVBUF, OPT_SNDBUF, OPT_NODELAY };

  virtual ~TalkSocket() = default;

  virtual TalkSocketAddress GetLocalAddress() const = 0;
  virtual TalkSocketAddress GetRemoteAddress() const = 0;
  virtual int Bind(const TalkSocketAddress& address) = 0;
  virtual int Connect(const TalkSocketAddress& address) = 0;
  // These four answer with the number of bytes taken or given.
  virtual int Send(std::string_view bytes) = 0;
  virtual int SendTo(std::string_view bytes, const TalkSocketAddress& address) = 0;
  virtual int Recv(std::span<char> buffer) = 0;
  virtual int RecvFrom(std::span<char> buffer, TalkSocketAddress& address) = 0;
  virtual int Listen(int backlog) = 0;
  virtual int Close() = 0;
  virtual int GetError() const = 0;
  virtual void SetError(int error) = 0;
  virtual bool IsBlocking() const = 0;
  virtual int GetOption(Option option, int& value) = 0;
  virtual int SetOption(Option option, int value) = 0;
  virtual ConnState GetState() const = 0;
  virtual int EstimateMTU(std::uint16_t& mtu) = 0;
};

class AsyncSocket : public TalkSocket {
 public:
  virtual std::unique_ptr<AsyncSocket> Accept(TalkSocketAddress& address) = 0;

  base::Signal<> ReadEvent;
  base::Signal<> WriteEvent;
  base::Signal<> ConnectEvent;
  base::Signal<int> CloseEvent;
};

}  // namespace xmpp
