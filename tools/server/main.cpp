// The local server on its own, for several players on one machine.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "base/log.h"
#include "local_server/local_server.h"
#include "platform/installation.h"
#include "platform/server_settings.h"
#include "state/levels/built_in_level_list.h"

namespace {

// Fixed, so that the addresses that the players are given hold from one run to the next.
constexpr std::uint16_t kDefaultWebPort = 5280;

void ServeUntilInterrupted(const local_server::Options& options) {
  // Blocked before the server starts its threads, so that only the wait below receives them.
  sigset_t interruptions;
  sigemptyset(&interruptions);
  sigaddset(&interruptions, SIGINT);
  sigaddset(&interruptions, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &interruptions, nullptr);

  const local_server::LocalServer server(options);
  fmt::print(
      "Listening on 127.0.0.1:{0}\n"
      "To play: tazumo --server 127.0.0.1:{0} --domain {1} --help-url {2} --picture-url {3}\n"
      "Each player needs a --data-dir of their own.\n",
      server.port(), options.domain, server.HelpAddress(), server.PictureAddress());
  std::fflush(stdout);
  int received = 0;
  sigwait(&interruptions, &received);
}

}  // namespace

int main(int argc, char** argv) {
  local_server::Options options{.data_dir = platform::DefaultDataFolder() + "/server",
                                .port = platform::ServerSettings::kDefaultPort,
                                .http_port = kDefaultWebPort,
                                .built_in_levels = state::BuiltInLevelList()};
  CLI::App line("Tazumo's local server, on loopback.", "tazumo-server");
  line.option_defaults()->always_capture_default();
  line.add_option("--port", options.port, "The XMPP port; 0 takes a free one")->type_name("N");
  line.add_option("--web-port", options.http_port,
                  "The port of the help pages and pictures; 0 takes a free one")
      ->type_name("N");
  line.add_option("--domain", options.domain, "The XMPP domain")->type_name("NAME");
  line.add_option("--data-dir", options.data_dir, "Where accounts and levels are kept")
      ->type_name("DIR");
  line.add_flag("--social", options.social,
                "Sign guests in as social-network players, all friends");
  CLI11_PARSE(line, argc, argv);

  try {
    ServeUntilInterrupted(options);
  } catch (const std::exception& error) {
    base::LogError("The server cannot start: {}", error.what());
    return 1;
  }
}
