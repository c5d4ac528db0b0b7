#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace app {

// What the command line asked for.
struct Options {
  struct Address {
    std::string host;
    std::uint16_t port = 0;
  };

  std::string data_dir;
  std::optional<Address> server;  // Without one, the game runs a server of its own.
  std::string domain;
  std::string maintenance_url;
  std::string picture_url;
  std::string help_url;
  std::string deep_link;
  int width = 1280;
  int height = 720;
  bool offline = false;
  bool social = false;
  bool debug_keys = false;
  bool verbose = false;
};

// "host", "host:port", a bare IPv6 address or "[address]:port", as --server takes it. Throws a
// CLI11 validation error for anything else.
Options::Address ReadAddress(std::string_view text);

// The options, or the exit code once the help text or a complaint has been printed.
std::variant<Options, int> ReadOptions(int argc, const char* const* argv);

}  // namespace app
