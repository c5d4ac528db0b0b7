// Every address the game may contact, as given at start-up. An empty address is not contacted.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct ServerSettings {
  static constexpr std::uint16_t kDefaultPort = 5222;

  std::string host;
  std::uint16_t port = kDefaultPort;
  // The XMPP domain, which is that of social-network players. It is never looked up.
  std::string domain = "game.example";

  // Its body is "true" while the server is in maintenance.
  std::string maintenance_url;
  // The root of the social network's web interface, ending in "/". Profile pictures lie below it.
  std::string picture_url;
  // The root of the help pages, ending in "/": "tutorial", "faq", "legal" and "terms".
  std::string help_url;

  std::string GuestDomain() const { return "guest." + domain; }
  std::string GoogleDomain() const { return "google." + domain; }
  std::string ServiceDomain() const { return "svc." + domain; }
  std::string TableServiceDomain() const { return "tables." + domain; }
};

}  // namespace platform
