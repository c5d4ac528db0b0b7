/*
 * Fills the same settings from either source: the command line for a named server, or the running
 * local server for its actual port and addresses.
 */
#include "app/server_settings.h"

#include "local_server/local_server.h"

namespace app {
namespace {

// An empty URL stays empty instead of becoming a lone slash.
std::string AsFolder(const std::string& url) {
  return url.empty() || url.ends_with('/') ? url : url + "/";
}

}  // namespace

platform::ServerSettings SettingsFor(const Options& options) {
  // With no server named, the host is empty and the port 0, which the desktop treats as
  // unreachable.
  const auto address = options.server.value_or(Options::Address{});
  return {.host = address.host,
          .port = address.port,
          .domain = options.domain,
          .maintenance_url = options.maintenance_url,
          .picture_url = AsFolder(options.picture_url),
          .help_url = AsFolder(options.help_url)};
}

platform::ServerSettings SettingsFor(const local_server::LocalServer& server, std::string domain) {
  return {.host = "127.0.0.1",
          .port = server.port(),
          .domain = std::move(domain),
          .maintenance_url = server.MaintenanceAddress(),
          .picture_url = server.PictureAddress(),
          .help_url = server.HelpAddress()};
}

}  // namespace app
