// Lets the game's own client log in to a standard server. Wrapped around the socket that reaches
// the server, it swallows the client's login and does the standard one itself, as a standard client
// would: it reads the server's stream with the stack's parser, and answers each feature list as it
// comes (SASL PLAIN, then after the restart resource binding). Then it answers the client as the
// game's server would, with a stream header and <success> naming the bound address, and from there
// on passes every byte through. A refusal, or a stream that is not XML, throws.
#pragma once

#include <memory>
#include <string>

#include "xmpp/protocol/xmpp_async_socket.h"
#include "xmpp/xml/xmpp_stanza_parser.h"

namespace support {

class LoginShim final : public xmpp::XmppAsyncSocket, private xmpp::XmppStanzaParseHandler {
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
  enum class Stage { kWaiting, kHeaderSent, kAuthSent, kRestarted, kBindSent, kOpen };

  void OnInnerRead();
  void SendAuth();

  void StartStream(const xmpp::XmlElement&) override {}
  void Stanza(const xmpp::XmlElement& stanza) override;
  void EndStream() override { fault_ = "The server ended its stream: "; }
  void XmlError() override { fault_ = "The server's stream is not XML: "; }

  std::unique_ptr<xmpp::XmppAsyncSocket> inner_;
  std::string user_;
  std::string domain_;
  std::string password_;
  std::string resource_;
  Stage stage_ = Stage::kWaiting;
  // The server's first features, when they come before the client writes.
  bool features_heard_ = false;
  xmpp::XmppStanzaParser parser_{*this, xmpp::XmlDelivery::kInline};
  // A new stream begins after the success; the parser is reset once it has read its bytes.
  bool restart_ = false;
  std::string jid_;
  std::string fault_;
  std::string heard_;       // From the server, since the last step of the login.
  std::string for_client_;  // For the client to read.
  base::Subscriptions subscriptions_;
};

}  // namespace support
