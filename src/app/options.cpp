/*
 * Turns the command line into Options, or into an exit code when parsing stops early. CLI11 fills
 * the fields and calls ReadAddress and ReadSize for the values that need splitting; their
 * validation errors are parse errors too, so one catch handles them all. The domain is settled
 * only after parsing, as its default depends on the server.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/installation.h"
#include "platform/server_settings.h"

namespace app {
namespace {

constexpr int kSmallestSide = 180;
constexpr int kLargestSide = 8192;

}  // namespace

Options::Address ReadAddress(std::string_view text) {
  std::optional<int> port = platform::ServerSettings::kDefaultPort;
  const auto colon = text.rfind(':');
  // A port follows the last colon only if that colon is the sole one or comes after a bracket:
  // "[::1]:5000" gives port 5000, while "::1" is all host and keeps the default port. A colon at
  // index 0 is the sole one, so text[colon - 1] is never read there.
  if (colon != text.npos && (text.find(':') == colon || text[colon - 1] == ']')) {
    port = base::ParseInt(text.substr(colon + 1));
    text = text.substr(0, colon);
  }
  if (text.starts_with('[') && text.ends_with(']')) text = text.substr(1, text.size() - 2);
  // The range is checked before the cast, which would otherwise turn 70000 into 4464.
  if (text.empty() || !port || *port < 1 || *port > UINT16_MAX) {
    throw CLI::ValidationError("--server", "expected HOST or HOST:PORT");
  }
  return {std::string(text), static_cast<std::uint16_t>(*port)};
}

namespace {

void ReadSize(std::string_view text, Options& options) {
  const auto sides = base::Split(text, 'x');
  const auto side = [&](std::size_t index) {
    // A wrong number of parts or an unreadable number becomes 0, which is below the smallest side,
    // so one throw covers every bad size. The count is tested before indexing.
    const int pixels = sides.size() == 2 ? base::ParseInt(sides[index]).value_or(0) : 0;
    if (pixels >= kSmallestSide && pixels <= kLargestSide) return pixels;
    throw CLI::ValidationError("--size", "expected a size such as 1280x720");
  };
  options.width = side(0);
  options.height = side(1);
}

}  // namespace

std::variant<Options, int> ReadOptions(int argc, const char* const* argv) {
  Options options;
  // Set before the option is added, as capture_default_str takes the help text's default from the
  // current value.
  options.data_dir = platform::DefaultDataFolder();

  CLI::App line("Tazumo: place your powers, press Play, and watch Pimo walk home.", "tazumo");
  line.add_option("--data-dir", options.data_dir, "Where progress and settings are kept")
      ->type_name("DIR")
      ->check([](const std::string& text) { return text.empty() ? "expected a folder" : ""; })
      ->capture_default_str();
  auto* server = line.add_option_function<std::string>(
      "--server", [&](const std::string& text) { options.server = ReadAddress(text); },
      "Play on this server, and start no local one (port 5222 unless given)");
  server->type_name("HOST[:PORT]");
  line.add_option("--domain", options.domain,
                  "The XMPP domain (HOST unless given; game.example for the local server)")
      ->type_name("NAME");
  line.add_flag("--offline", options.offline, "Play as if there were no network");
  line.add_flag("--social", options.social,
                "Have the local server sign you in as a social-network player")
      ->excludes(server);
  line.add_option_function<std::string>(
          "--size", [&](const std::string& text) { ReadSize(text, options); }, "The window's size")
      ->type_name("WxH");

  // These need --server because the local server supplies its own addresses.
  const auto address = [&](const char* name, std::string& value, const char* help) {
    line.add_option(name, value, help)->type_name("URL")->needs(server);
  };
  address("--maintenance-url", options.maintenance_url, "The server's maintenance notice");
  address("--picture-url", options.picture_url, "The root of the server's profile pictures");
  address("--help-url", options.help_url, "The root of the server's help pages");

  line.add_flag("--debug-keys", options.debug_keys, "Let letter keys act as developer shortcuts");
  line.add_flag("--verbose", options.verbose, "Log routine steps too");
  line.add_option("link", options.deep_link, "A link into the game, acted on after signing in")
      ->type_name("URL");

  try {
    line.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives as a ParseError; exit prints the fitting text and returns its
    // code.
    return line.exit(error);
  }
  if (options.domain.empty()) {
    options.domain = options.server ? options.server->host : platform::ServerSettings().domain;
  }
  return options;
}

}  // namespace app
