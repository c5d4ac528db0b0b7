/*
 * Checks that command-line words become a server, a port and a domain with their defaults, and
 * that malformed words give no options at all.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

// Puts a word where argv has the program's name, so that a test lists only what a user would type.
std::optional<Options> Read(std::vector<const char*> words) {
  words.insert(words.begin(), "tazumo");
  const auto result = ReadOptions(static_cast<int>(words.size()), words.data());
  const auto* options = std::get_if<Options>(&result);
  return options ? std::optional(*options) : std::nullopt;
}

TEST(Options, TheServerGivesThePortAndTheDomainTheirDefaults) {
  EXPECT_EQ(Read({})->domain, "game.example");
  EXPECT_EQ(Read({"--server", "127.0.0.1:6000"})->domain, "127.0.0.1");
  const auto named = Read({"--server", "play.example"});
  EXPECT_EQ(named->domain, "play.example");
  EXPECT_EQ(named->server->port, 5222);

  // Brackets part an IPv6 host from its port; the bare ::1 below is a host throughout, for all its
  // colons.
  const auto numbered = Read({"--server", "[::1]:6000", "--domain", "game.example"});
  EXPECT_EQ(numbered->server->host, "::1");
  EXPECT_EQ(numbered->server->port, 6000);
  EXPECT_EQ(numbered->domain, "game.example");
  EXPECT_EQ(Read({"--server", "::1"})->server->host, "::1");
}

TEST(Options, NonsenseIsRefused) {
  // 65535 is the highest port.
  EXPECT_FALSE(Read({"--server", "host:70000"}));
  EXPECT_FALSE(Read({"--server", ":5222"}));
  EXPECT_FALSE(Read({"--data-dir", ""}));
  EXPECT_FALSE(Read({"--size", "1280"}));
  EXPECT_FALSE(Read({"--size", "0x0"}));
}

}  // namespace
}  // namespace app
