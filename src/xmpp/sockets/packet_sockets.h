// Sockets that deliver whole packets: over a stream, each packet goes with a two-byte big-endian
// length in front of it; over datagrams, each datagram is a packet. The factory builds both, binds
// them over a port range and, for a TCP client, stacks the proxy and pseudo-TLS sockets under it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "xmpp/base/async_socket.h"
#include "xmpp/sockets/socket_server.h"

namespace xmpp {

class TalkThread;

struct ReadPacketEventArgs {
  std::string_view data;
  std::uint32_t len = 0;
  TalkSocketAddress address;
};

class AsyncPacketSocket {
 public:
  enum State { STATE_CLOSED, STATE_BINDING, STATE_BOUND, STATE_CONNECTING, STATE_CONNECTED };

  virtual ~AsyncPacketSocket() = default;

  virtual TalkSocketAddress GetLocalAddress() const = 0;
  virtual TalkSocketAddress GetRemoteAddress() const = 0;
  virtual int Send(std::string_view bytes) = 0;
  virtual int SendTo(std::string_view bytes, const TalkSocketAddress& address) = 0;
  virtual State GetState() const = 0;
  virtual int Close() = 0;
  virtual int GetOption(TalkSocket::Option option, int& value) = 0;
  virtual int SetOption(TalkSocket::Option option, int value) = 0;
  virtual int GetError() const = 0;
  virtual void SetError(int error) = 0;
  virtual void AsyncPacketSocketDestructor() = 0;

  base::Signal<ReadPacketEventArgs> ReadPacket;
  // Never raised.
  base::Signal<TalkSocketAddress> AddressReady;
  base::Signal<> Connect;
  base::Signal<int> CloseEvent;
  // Keep the socket to talk to the peer; it ends with the last copy.
  base::Signal<std::shared_ptr<AsyncPacketSocket>> NewConnection;
};

// Passes what both kinds share on to the socket that it wraps.
class WrappingPacketSocket : public AsyncPacketSocket {
 public:
  explicit WrappingPacketSocket(std::unique_ptr<AsyncSocket> socket) : socket_(std::move(socket)) {}

  TalkSocketAddress GetLocalAddress() const override { return socket_->GetLocalAddress(); }
  TalkSocketAddress GetRemoteAddress() const override { return socket_->GetRemoteAddress(); }
  int Close() override { return socket_->Close(); }
  int GetOption(TalkSocket::Option option, int& value) override {
    return socket_->GetOption(option, value);
  }
  int SetOption(TalkSocket::Option option, int value) override {
    return socket_->SetOption(option, value);
  }
  int GetError() const override { return socket_->GetError(); }
  void SetError(int error) override { socket_->SetError(error); }

  AsyncSocket& wrapped() { return *socket_; }

 protected:
  std::unique_ptr<AsyncSocket> socket_;
  // Expires with the packet socket, for whoever raises an event that may end it.
  std::shared_ptr<int> alive_ = std::make_shared<int>();
};

class AsyncTCPSocket final : public WrappingPacketSocket {
 public:
  // The largest payload that the length in front can say.
  static constexpr std::size_t MAX_PACKET_SIZE = 65535;
  static constexpr std::size_t PKT_LEN_SIZE = 2;
  static constexpr std::size_t BUF_SIZE = MAX_PACKET_SIZE + PKT_LEN_SIZE;

  // Null when binding or connecting fails at once.
  static std::unique_ptr<AsyncTCPSocket> Create(std::unique_ptr<AsyncSocket> socket,
                                                const TalkSocketAddress& bind_address,
                                                const TalkSocketAddress& remote_address);

  // A listening socket raises NewConnection for each connection that it accepts; with
  // `pseudo_tls` each of them first answers the client's pseudo-TLS greeting.
  AsyncTCPSocket(std::unique_ptr<AsyncSocket> socket, bool listen, bool pseudo_tls = false);

  // EMSGSIZE above MAX_PACKET_SIZE. While earlier output still waits, the packet is dropped and
  // its length answered, as a datagram would be.
  int Send(std::string_view bytes) override;
  // Bytes with no length in front.
  int SendRaw(std::string_view bytes);
  // Only to the peer; ENOTCONN otherwise.
  int SendTo(std::string_view bytes, const TalkSocketAddress& address) override;
  State GetState() const override;

  // Closes the wrapped socket.
  void AsyncPacketSocketDestructor() override { socket_->Close(); }

  void SignalReadPacket(const ReadPacketEventArgs& packet) { ReadPacket.Raise(packet); }
  void SignalAddressReady(const TalkSocketAddress& address) { AddressReady.Raise(address); }
  void SignalConnect() { Connect.Raise(); }
  void SignalClose(int error) { CloseEvent.Raise(error); }
  void SignalNewConnection(const std::shared_ptr<AsyncPacketSocket>& socket) {
    NewConnection.Raise(socket);
  }

 private:
  void OnReadEvent();
  void OnWriteEvent();
  void ProcessInput();
  int Flush();

  const bool listen_;
  const bool pseudo_tls_;
  std::string inbuf_;
  std::string outbuf_;
  std::size_t insize_ = BUF_SIZE;
  std::size_t inpos_ = 0;
  std::size_t outsize_ = BUF_SIZE;
  std::size_t outpos_ = 0;
  base::Subscriptions listening_;
};

class AsyncUDPSocket final : public WrappingPacketSocket {
 public:
  static constexpr std::size_t BUF_SIZE = 65536;

  // Null when binding fails, or the factory has no datagram socket.
  static std::unique_ptr<AsyncUDPSocket> Create(std::unique_ptr<AsyncSocket> socket,
                                                const TalkSocketAddress& bind_address);
  static std::unique_ptr<AsyncUDPSocket> Create(SocketFactory& factory,
                                                const TalkSocketAddress& bind_address);

  explicit AsyncUDPSocket(std::unique_ptr<AsyncSocket> socket);

  State GetState() const override { return STATE_BOUND; }
  int Send(std::string_view bytes) override { return socket_->Send(bytes); }
  int SendTo(std::string_view bytes, const TalkSocketAddress& address) override {
    return socket_->SendTo(bytes, address);
  }
  void AsyncPacketSocketDestructor() override {}

  void SignalReadPacket(const ReadPacketEventArgs& packet) { ReadPacket.Raise(packet); }

 private:
  void OnReadEvent();

  std::string buf_;
  base::Subscription listening_;
};

enum ProxyType { PROXY_NONE, PROXY_HTTPS, PROXY_SOCKS5, PROXY_UNKNOWN };

struct ProxyInfo {
  ProxyType type = PROXY_NONE;
  TalkSocketAddress address;
  std::string username;
  std::string password;
};

class PacketSocketFactory {
 public:
  virtual ~PacketSocketFactory() = default;
  virtual std::unique_ptr<AsyncPacketSocket> CreateUdpSocket(const TalkSocketAddress& address,
                                                             int min_port, int max_port) = 0;
  virtual std::unique_ptr<AsyncPacketSocket> CreateServerTcpSocket(
      const TalkSocketAddress& local_address, int min_port, int max_port, bool ssl) = 0;
  virtual std::unique_ptr<AsyncPacketSocket> CreateClientTcpSocket(
      const TalkSocketAddress& local_address, const TalkSocketAddress& remote_address,
      const ProxyInfo& proxy_info, const std::string& user_agent, bool ssl) = 0;
};

// Each operation gives null on any failure to make, bind, listen or connect.
class BasicPacketSocketFactory final : public PacketSocketFactory {
 public:
  // The calling thread's socket server.
  BasicPacketSocketFactory();
  explicit BasicPacketSocketFactory(TalkThread* thread) : thread_(thread) {}
  explicit BasicPacketSocketFactory(SocketFactory* socket_factory)
      : socket_factory_(socket_factory) {}

  // Null when the thread holds no socket server.
  SocketFactory* socket_factory() const;

  // Ports 0 and 0: the address as it is. Otherwise each port of the range in turn, until one binds;
  // a range beyond the ports 0 to 65535 is EINVAL.
  static int BindSocket(TalkSocket& socket, const TalkSocketAddress& local_address, int min_port,
                        int max_port);

  std::unique_ptr<AsyncPacketSocket> CreateUdpSocket(const TalkSocketAddress& address, int min_port,
                                                     int max_port) override;
  // Listening at once. With `ssl` each connection answers the pseudo-TLS greeting first.
  std::unique_ptr<AsyncPacketSocket> CreateServerTcpSocket(const TalkSocketAddress& local_address,
                                                           int min_port, int max_port,
                                                           bool ssl) override;
  // From the outside in: the packet socket, the pseudo-TLS socket, the proxy socket, the stream.
  std::unique_ptr<AsyncPacketSocket> CreateClientTcpSocket(const TalkSocketAddress& local_address,
                                                           const TalkSocketAddress& remote_address,
                                                           const ProxyInfo& proxy_info,
                                                           const std::string& user_agent,
                                                           bool ssl) override;

 private:
  TalkThread* thread_ = nullptr;
  SocketFactory* socket_factory_ = nullptr;
};

}  // namespace xmpp
