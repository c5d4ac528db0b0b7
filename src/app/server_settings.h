#pragma once

#include "app/options.h"
#include "platform/server_settings.h"

namespace local_server {
class LocalServer;
}

namespace app {

// The addresses of the server that the command line names.
platform::ServerSettings SettingsFor(const Options& options);
platform::ServerSettings SettingsFor(const local_server::LocalServer& server, std::string domain);

}  // namespace app
