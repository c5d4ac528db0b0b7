// Sockets that reach their destination through a proxy: an HTTP proxy's CONNECT, or SOCKS 5 with
// no authentication or a user name and password. Each holds the proxy's replies back from its
// user, and once the tunnel stands it behaves as a connection to the destination. Every failure
// closes the socket and raises CloseEvent with the error, 0 for a refusal. A close by the proxy
// reaches the user as it came, and from then on the socket reports itself closed.
#pragma once

#include <optional>
#include <string>

#include "base/signal.h"
#include "xmpp/sockets/http_common.h"
#include "xmpp/sockets/socket_adapters.h"

namespace xmpp {

class ByteBuffer;

struct HttpAuthContext {
  std::string auth_method;
};

// A header line longer than the buffer is skipped to its end; a status line that long fails.
class AsyncHttpsProxySocket final : public BufferedReadAdapter {
 public:
  enum ProxyState {
    PS_INIT,
    PS_LEADER,
    PS_AUTHENTICATE,
    PS_SKIP_HEADERS,
    PS_ERROR_HEADERS,
    PS_TUNNEL_HEADERS,
    PS_SKIP_BODY,
    PS_TUNNEL,
    PS_WAIT_CLOSE,
    PS_ERROR,
  };

  // The user name and password are kept for proxy authentication, which is not offered.
  AsyncHttpsProxySocket(std::unique_ptr<AsyncSocket> socket, std::string user_agent,
                        TalkSocketAddress proxy, std::string user, std::string password);

  // CONNECT even to port 80, where the proxy would otherwise be spoken to as the destination.
  void SetForceConnect(bool force) { force_connect_ = force; }
  bool ShouldIssueConnect() const;

  int Connect(const TalkSocketAddress& address) override;
  TalkSocketAddress GetRemoteAddress() const override { return dest_; }
  int Close() override;
  ConnState GetState() const override;

  // Always HAR_ERROR: no scheme is spoken.
  static HttpAuthResult HttpAuthenticate(std::string_view challenge,
                                         const TalkSocketAddress& server, std::string_view method,
                                         std::string_view uri, std::string_view user,
                                         std::string_view password, HttpAuthContext*& context);

  ProxyState state() const { return state_; }

 private:
  void OnConnectEvent() override;
  void OnCloseEvent(int error) override;
  void ProcessInput(std::string& bytes, std::size_t& length) override;
  void ProcessLine(std::string_view line);
  void SendRequest();
  void EndResponse();
  void Error(int error);

  TalkSocketAddress proxy_;
  TalkSocketAddress dest_;
  std::string agent_;
  std::string user_;
  std::string headers_;
  std::string pass_;
  bool force_connect_ = false;
  std::size_t content_length_ = 0;
  int defer_error_ = 0;
  bool expect_close_ = true;
  ProxyState state_ = PS_ERROR;
  HttpAuthContext context_;
  std::string unknown_mechanisms_;
  // A failure found while reading, raised once the reading is done.
  std::optional<int> failure_;
  // The line being read was longer than the buffer; what is left of it is dropped.
  bool skipping_line_ = false;
};

class AsyncSocksProxySocket final : public BufferedReadAdapter {
 public:
  enum State { SS_INIT, SS_HELLO, SS_AUTH, SS_CONNECT, SS_TUNNEL, SS_ERROR };

  // With an empty user name only "no authentication" is offered.
  AsyncSocksProxySocket(std::unique_ptr<AsyncSocket> socket, TalkSocketAddress proxy,
                        std::string user, std::string password);

  // The destination goes to the proxy by host name when it has one, else by IP.
  int Connect(const TalkSocketAddress& address) override;
  TalkSocketAddress GetRemoteAddress() const override { return dest_; }
  int Close() override;
  ConnState GetState() const override;

  State state() const { return state_; }

 private:
  void OnConnectEvent() override;
  void OnCloseEvent(int error) override;
  void ProcessInput(std::string& bytes, std::size_t& length) override;
  bool OffersPassword() const { return !user_.empty(); }
  // The length of the reply at the front of `bytes`, or nothing while it is incomplete. A reply
  // that refuses sets failure_.
  std::optional<std::size_t> ParseReply(std::string_view bytes);
  void SendHello();
  void SendAuth();
  void SendConnect();
  void Error(int error);

  State state_ = SS_ERROR;
  TalkSocketAddress proxy_;
  TalkSocketAddress dest_;
  std::string user_;
  std::string pass_;
  std::optional<int> failure_;
};

// The server side of a proxy; only its shape is built.
class AsyncProxyServerSocket : public BufferedReadAdapter {
 public:
  using BufferedReadAdapter::BufferedReadAdapter;

  base::Signal<TalkSocketAddress> ConnectRequest;

  virtual void SignalConnectRequest(const TalkSocketAddress& address) {
    ConnectRequest.Raise(address);
  }
  virtual void SendConnectResult(int result, const TalkSocketAddress& address) = 0;
};

// Every operation throws NotSupported.
class AsyncSocksProxyServerSocket final : public AsyncProxyServerSocket {
 public:
  enum State { SS_HELLO, SS_AUTH, SS_CONNECT, SS_CONNECT_PENDING, SS_TUNNEL, SS_ERROR };
  static constexpr std::size_t kBufferSize = 1024;

  explicit AsyncSocksProxyServerSocket(std::unique_ptr<AsyncSocket> socket);

  void SendConnectResult(int result, const TalkSocketAddress& address) override;
  void DirectSend(const ByteBuffer& buffer);
  void HandleHello(ByteBuffer& request);
  void SendHelloReply(int method);
  void HandleAuth(ByteBuffer& request);
  void SendAuthReply(int result);
  void HandleConnect(ByteBuffer& request);
  void Error(int error);

 private:
  void ProcessInput(std::string& bytes, std::size_t& length) override;

  State state_ = SS_HELLO;
};

}  // namespace xmpp
