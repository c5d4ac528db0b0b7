// A real XMPP server that is not ours, for the transports and messenger tasks that speak standard
// XMPP: Debian's prosody, on loopback only, with a configuration and data of its own in a temporary
// folder, and its HTTP binding at BoshUrl(). It lives as long as this object, and at most a minute.
//
//   support::Prosody prosody;
//   prosody.AddAccount("ann", "annpw");   // ann@localhost
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/temp_folder.h"

namespace support {

class Prosody {
 public:
  static constexpr std::string_view kDomain = "localhost";

  Prosody();
  ~Prosody();
  Prosody(const Prosody&) = delete;
  Prosody& operator=(const Prosody&) = delete;

  void AddAccount(std::string_view user, std::string_view password);
  std::string BoshUrl() const;
  std::uint16_t http_port() const { return http_port_; }
  // Its log, for a test that fails.
  std::string Log() const;

 private:
  void WaitUntilListening();

  TempFolder folder_;
  std::uint16_t http_port_ = 0;
  int pid_ = 0;
};

}  // namespace support
