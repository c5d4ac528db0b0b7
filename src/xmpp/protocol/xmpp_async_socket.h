// The byte stream that an XmppClient talks through.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "base/signal.h"

namespace xmpp {

class TalkSocketAddress;

class XmppAsyncSocket {
 public:
  enum class SocketState {
    STATE_CLOSED,
    STATE_CLOSING,
    STATE_CONNECTING,
    STATE_OPEN,
    STATE_TLS_CONNECTING,
    STATE_TLS_OPEN,
  };

  virtual ~XmppAsyncSocket() = default;

  virtual SocketState state() const = 0;
  // The transport's own error, if it has such; GetError is the errno of the last close.
  virtual int error() const = 0;
  virtual int GetError() const = 0;

  // True when the attempt is under way; Connected or Closed follows.
  virtual bool Connect(const TalkSocketAddress& address) = 0;
  // False when there is nothing to read.
  virtual bool Read(std::span<char> buffer, std::size_t& length_read) = 0;
  virtual bool Write(std::string_view bytes) = 0;
  // True, after raising Closed, when the socket was open.
  virtual bool Close() = 0;
  virtual void Destructor() = 0;
  virtual bool StartTls(std::string_view domain) = 0;

  base::Signal<> Connected;
  base::Signal<> SSLConnected;
  base::Signal<> Closed;
  base::Signal<> EventRead;
};

}  // namespace xmpp
