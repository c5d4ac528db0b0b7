// The settings of one login. A plain value: the client takes its own copy.
#pragma once

#include <optional>
#include <string>

#include "records/jid.h"
#include "xmpp/base/talk_socket_address.h"

namespace xmpp {

struct XmppClientSettings {
  // The player is User@Host/Resource.
  std::string User;
  std::string Host = "game.example";
  std::string Pass;
  std::string AuthCookie;
  std::string Resource;

  // Sent with the credentials.
  std::string Platform;
  std::string Version;
  std::string DeviceId;

  std::optional<TalkSocketAddress> Server;

  // Who, beside Host, may answer requests and push: the game's domain with its sub-domains (a
  // guest's Host is only one of them), and the game service.
  std::string Domain;
  records::Jid GameService;
  // Where card tables live: every address of this domain, whatever its node, is a table. Only
  // the card-table tasks trust it.
  records::Jid TableService;

  // The game's login is PLAIN over TCP, whatever these say.
  bool UseTLS = true;
  bool IgnoreBadCert = false;
  bool AllowPlain = true;
  std::string ProxyHost;
  int ProxyPort = 80;
  bool UseProxyAuth = false;
  std::string ProxyUser;
  std::string ProxyPass;
  std::string BoshUrl;
};

}  // namespace xmpp
