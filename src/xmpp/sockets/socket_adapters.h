// Sockets that wrap another socket, pass its operations on and see its events first. The buffering
// adapter holds incoming bytes back from its user while a handshake runs; the pseudo-TLS sockets
// are the simplest such handshake.
//
// The pseudo-TLS exchange is a fixed greeting each way and no more: it encrypts and authenticates
// nothing, and must never carry anything secret.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "xmpp/base/async_socket.h"

namespace xmpp {

class AsyncSocketAdapter : public AsyncSocket {
 public:
  explicit AsyncSocketAdapter(std::unique_ptr<AsyncSocket> socket);

  TalkSocketAddress GetLocalAddress() const override { return socket_->GetLocalAddress(); }
  TalkSocketAddress GetRemoteAddress() const override { return socket_->GetRemoteAddress(); }
  int Bind(const TalkSocketAddress& address) override { return socket_->Bind(address); }
  int Connect(const TalkSocketAddress& address) override { return socket_->Connect(address); }
  int Send(std::string_view bytes) override { return socket_->Send(bytes); }
  int SendTo(std::string_view bytes, const TalkSocketAddress& address) override {
    return socket_->SendTo(bytes, address);
  }
  int Recv(std::span<char> buffer) override { return socket_->Recv(buffer); }
  int RecvFrom(std::span<char> buffer, TalkSocketAddress& address) override {
    return socket_->RecvFrom(buffer, address);
  }
  int Listen(int backlog) override { return socket_->Listen(backlog); }
  int Close() override { return socket_->Close(); }
  int GetError() const override { return socket_->GetError(); }
  void SetError(int error) override { socket_->SetError(error); }
  ConnState GetState() const override { return socket_->GetState(); }
  int EstimateMTU(std::uint16_t& mtu) override { return socket_->EstimateMTU(mtu); }
  int SetOption(Option option, int value) override { return socket_->SetOption(option, value); }

  // These throw NotSupported.
  bool IsBlocking() const override;
  int GetOption(Option, int&) override;
  std::unique_ptr<AsyncSocket> Accept(TalkSocketAddress&) override;

  AsyncSocket& wrapped() { return *socket_; }

 protected:
  // Each passes the wrapped socket's event on unless a subclass has more to do.
  virtual void OnConnectEvent() { ConnectEvent.Raise(); }
  virtual void OnReadEvent() { ReadEvent.Raise(); }
  virtual void OnCloseEvent(int error) { CloseEvent.Raise(error); }

  // Expires with the adapter, for whoever raises an event that may end it and has more to do.
  std::weak_ptr<int> Alive() const { return alive_; }

  std::unique_ptr<AsyncSocket> socket_;

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>();
  base::Subscriptions listening_;
};

class BufferedReadAdapter : public AsyncSocketAdapter {
 public:
  static constexpr std::size_t kBufferSize = 1024;
  static constexpr std::size_t kSslClientHelloLen = 72;
  static constexpr std::size_t kSslServerHellolen = 79;
  static const std::string_view kSslClientHello;
  static const std::string_view kSslServerHello;

  BufferedReadAdapter(std::unique_ptr<AsyncSocket> socket, std::size_t buffer_size);

  void BufferInput(bool on = true) { buffering_ = on; }

  // While buffering these fail with EWOULDBLOCK.
  int Send(std::string_view bytes) override;
  // The held bytes come first.
  int Recv(std::span<char> buffer) override;
  // Sends even while buffering, for the handshake.
  int DirectSend(std::string_view bytes) { return socket_->Send(bytes); }

 protected:
  // Sees the bytes held, `length` of them, while buffering; it may consume some from the front.
  virtual void ProcessInput(std::string& bytes, std::size_t& length) = 0;
  void OnReadEvent() override;

  // Drops `count` held bytes from the front.
  void Consume(std::size_t count);
  // Drops every held byte and what the last read left waiting: nothing of a connection that has
  // ended is read as the next one's.
  void DropHeld();
  bool buffering() const { return buffering_; }
  std::size_t held() const { return data_len_; }
  // Takes the greeting once it is whole. Other bytes close the socket and raise CloseEvent(0).
  bool TakeGreeting(std::string_view greeting);
  // Ends buffering, reports the connection and has the user read what came after the handshake.
  void EnterTunnel(bool connected = true);

 private:
  std::string buffer_;
  std::size_t data_len_ = 0;
  bool buffering_ = false;
  // The last read filled the buffer, so the wrapped socket may hold more.
  bool more_waiting_ = false;
};

// The client: it sends its greeting once connected, and reports the connection once the server's
// greeting has come.
class AsyncSSLSocket final : public BufferedReadAdapter {
 public:
  explicit AsyncSSLSocket(std::unique_ptr<AsyncSocket> socket)
      : BufferedReadAdapter(std::move(socket), kBufferSize) {}

  int Connect(const TalkSocketAddress& address) override;

 private:
  void OnConnectEvent() override;
  void ProcessInput(std::string& bytes, std::size_t& length) override;
};

// The server: it waits for the client's greeting and answers with its own. It raises no
// ConnectEvent of its own: it is made over a connection already made.
class AsyncSSLServerSocket final : public BufferedReadAdapter {
 public:
  explicit AsyncSSLServerSocket(std::unique_ptr<AsyncSocket> socket);

 private:
  void ProcessInput(std::string& bytes, std::size_t& length) override;
};

// What a real TLS layer would offer. None is built: StartSSL throws NotSupported.
class SSLAdapter : public AsyncSocketAdapter {
 public:
  using AsyncSocketAdapter::AsyncSocketAdapter;

  bool ignore_bad_cert() const { return ignore_bad_cert_; }
  void set_ignore_bad_cert(bool ignore) { ignore_bad_cert_ = ignore; }

  virtual int StartSSL(std::string_view hostname, bool restartable) = 0;

  static bool InitializeSSL() { return true; }
  static bool InitializeSSLThread() { return true; }
  static bool CleanupSSL() { return true; }

 private:
  bool ignore_bad_cert_ = false;
};

class SChannelAdapter final : public SSLAdapter {
 public:
  enum SSLState { SSL_NONE, SSL_WAIT, SSL_CONNECTING, SSL_CONNECTED, SSL_ERROR };

  using SSLAdapter::SSLAdapter;

  // These throw NotSupported.
  int StartSSL(std::string_view hostname, bool restartable) override;
  void OnMessage();

 private:
  SSLState state_ = SSL_NONE;
};

}  // namespace xmpp
