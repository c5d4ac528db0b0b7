// Lets the game's own client log in to a standard server. Wrapped around the socket that reaches
// the server, it swallows the client's login, does the standard one itself (stream, SASL PLAIN,
// restart, resource binding) and then answers the client as the game's server would, with a stream
// header and <success> naming the bound address. After that it passes every byte through.
#pragma once

#include <memory>
#include <string>

#include "xmpp/protocol/xmpp_async_socket.h"

namespace support {

class LoginShim final : public xmpp::XmppAsyncSocket {
 public:
  LoginShim(std::unique_ptr<xmpp::XmppAsyncSocket> inner, std::string user, std::string domain,
            std::string password, std::string resource);

  SocketState state() const override { return inner_->state(); }
  int error() const override { return inner_->error(); }
  int GetError() const override { return inner_->GetError(); }
  bool Connect(const xmpp::TalkSocketAddress& address) override { return inner_->Connect(address); }
  bool Read(std::span<char> buffer, std::size_t& length_read) override;
  bool Write(std::string_view bytes) override;
  bool Close() override { return inner_->Close(); }
  void Destructor() override { inner_->Destructor(); }
  bool StartTls(std::string_view domain) override { return inner_->StartTls(domain); }

  xmpp::XmppAsyncSocket& inner() { return *inner_; }

 private:
  enum class Stage { kWaiting, kAuthSent, kRestarted, kBindSent, kOpen };

  void OnInnerRead();
  void Advance();

  std::unique_ptr<xmpp::XmppAsyncSocket> inner_;
  std::string user_;
  std::string domain_;
  std::string password_;
  std::string resource_;
  Stage stage_ = Stage::kWaiting;
  std::string heard_;       // From the server, during the login.
  std::string for_client_;  // For the client to read.
  base::Subscriptions subscriptions_;
};

}  // namespace support
