#include "local_server/net/client_stream.h"

#include <fmt/core.h>

#include "base/crypto.h"
#include "base/text.h"
#include "local_server/service.h"
#include "xmpp/xml/base64.h"

namespace local_server {
namespace {

using xmpp::XmlElement;

// Room for an uploaded picture, and far more than any other stanza of the game.
constexpr std::size_t kLargestStanza = 1024 * 1024;

// PLAIN is an identity to act as (unused), the user and the password, with NUL between them.
std::optional<Credentials> ReadCredentials(const XmlElement& login, records::LoginType type) {
  const auto plain = xmpp::Base64::decode(login.TextNamed(xmpp::QN_SASL_AUTH));
  const auto fields = base::Split(plain.value_or(""), '\0');
  if (login.Name() != xmpp::QN_SASL_VONSKAUTH || fields.size() != 3) return std::nullopt;
  return Credentials{.type = type, .user = fields[1], .password = fields[2]};
}

}  // namespace

void ClientStream::OnBytes(std::string_view bytes) {
  // Without a word: a client takes a stream error before its login as final, and would not retry.
  if (service_.InMaintenance()) return link_.Close();
  bytes_of_stanza_ += bytes.size();
  if (bytes_of_stanza_ > kLargestStanza) return Dismiss("policy-violation", "Stanza too large");
  parser_.Parse(bytes);
}

void ClientStream::OnClosed() {
  stage_ = Stage::kEnded;
  service_.LogOut(*this);
}

void ClientStream::Send(const XmlElement& stanza) {
  std::string text;
  stanza.Print(text, xmpp::XMPP_CLIENT_NAMESPACES);
  link_.Send(text);
}

void ClientStream::Dismiss(std::string_view condition, std::string_view text) {
  if (stage_ == Stage::kHeader) SendHeader();
  XmlElement error(xmpp::QN_STREAM_ERROR);
  error.AddChild({xmpp::ns_xstream, condition});
  error.AddChild(xmpp::QN_XSTREAM_TEXT, text);
  Send(error);
  EndStream();
}

void ClientStream::StartStream(const XmlElement& header) {
  SendHeader();
  login_type_ = service_.LoginTypeOf(header.Attr(xmpp::QN_TO));
  if (header.Name() != xmpp::QN_STREAM_STREAM) {
    Dismiss("invalid-namespace", "Not an XMPP stream");
  } else if (!login_type_) {
    Dismiss("host-unknown", "This server does not serve that domain");
  }
}

void ClientStream::Stanza(const XmlElement& stanza) {
  bytes_of_stanza_ = 0;
  if (stage_ == Stage::kLogin) {
    LogIn(stanza);
  } else if (stage_ == Stage::kOpen) {
    service_.Handle(*this, stanza);
  }
}

void ClientStream::EndStream() {
  stage_ = Stage::kEnded;
  link_.Send("</stream:stream>");
  link_.Close();
}

void ClientStream::XmlError() { Dismiss("not-well-formed", "Malformed XML"); }

void ClientStream::SendHeader() {
  stage_ = Stage::kLogin;
  link_.Send(fmt::format(R"(<stream:stream xmlns="{}" xmlns:stream="{}" id="{}" version="1.0">)",
                         xmpp::ns_client, xmpp::ns_stream, base::NewGuid()));
}

void ClientStream::LogIn(const XmlElement& login) {
  const auto credentials = ReadCredentials(login, *login_type_);
  const std::string& resource = login.TextNamed(xmpp::QN_SASL_RESOURCE);
  using enum Service::Login;
  const auto outcome = credentials ? service_.LogIn(*this, *credentials, resource) : kRefused;
  if (outcome == kGranted) {
    stage_ = Stage::kOpen;
    XmlElement success(xmpp::QN_SASL_SUCCESS, /*use_default_ns=*/true);
    Put(success, "jid", jid.Str());
    Send(success);
  } else if (outcome == kFailed) {
    // Without a word, as in maintenance, so that the client tries again.
    stage_ = Stage::kEnded;
    link_.Close();
  } else {
    XmlElement failure(xmpp::QN_SASL_FAILURE, /*use_default_ns=*/true);
    Put(failure, "not-authorized");
    Send(failure);
    EndStream();
  }
}

}  // namespace local_server
