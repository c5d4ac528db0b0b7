// The server's end of one XMPP stream: the header, the login, and then stanzas for the service.
#pragma once

#include <optional>

#include "local_server/lobby.h"
#include "local_server/net/listener.h"
#include "records/login_type.h"
#include "xmpp/xml/xmpp_stanza_parser.h"

namespace local_server {

class Service;

class ClientStream final : public LinkHandler,
                           private Client,
                           private xmpp::XmppStanzaParseHandler {
 public:
  ClientStream(Link& link, Service& service) : link_(link), service_(service) {}

 private:
  // Stanza acts only in kLogin and kOpen, so whatever the parser still hands over after a
  // dismissal has put the stream in kEnded is ignored.
  enum class Stage { kHeader, kLogin, kOpen, kEnded };

  void OnBytes(std::string_view bytes) override;
  void OnClosed() override;

  void Send(const xmpp::XmlElement& stanza) override;
  void Dismiss(std::string_view condition, std::string_view text) override;

  void StartStream(const xmpp::XmlElement& header) override;
  void Stanza(const xmpp::XmlElement& stanza) override;
  void EndStream() override;
  void XmlError() override;

  void SendHeader();
  void LogIn(const xmpp::XmlElement& login);

  Link& link_;
  Service& service_;
  Stage stage_ = Stage::kHeader;
  // Set from the header's `to`. LogIn dereferences it unchecked, which holds because StartStream
  // dismisses a host without a type, and so leaves kLogin, before any stanza is read.
  std::optional<records::LoginType> login_type_;
  // Grows in OnBytes before parsing and returns to 0 with each whole stanza, so it bounds one
  // unfinished stanza, not the connection's total.
  std::size_t bytes_of_stanza_ = 0;
  xmpp::XmppStanzaParser parser_{*this, xmpp::XmlDelivery::kInline};
};

}  // namespace local_server
