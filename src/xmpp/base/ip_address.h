// IP addresses, and the look-up of a host name's.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace xmpp {

enum class AddressFamily { kIPv4, kIPv6 };

class IpAddress {
 public:
  // An IPv4 address, its first octet in the most significant byte.
  explicit IpAddress(std::uint32_t value = 0);
  // Four or sixteen bytes, in network order.
  explicit IpAddress(std::span<const std::uint8_t> bytes);
  // Nothing unless `text` is an IPv4 or IPv6 literal.
  static std::optional<IpAddress> Parse(const std::string& text);

  AddressFamily Family() const { return family_; }
  std::span<const std::uint8_t> Bytes() const;
  std::string ToString() const;
  bool operator==(const IpAddress&) const = default;

 private:
  AddressFamily family_ = AddressFamily::kIPv4;
  std::array<std::uint8_t, 16> bytes_{};
};

// Blocks. Empty when the look-up fails.
std::vector<IpAddress> LookUpHost(const std::string& hostname);

}  // namespace xmpp
