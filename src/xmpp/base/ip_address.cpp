/*
 * Holds an address of either family in one array of sixteen bytes, in network order, with the
 * family saying how many of them count. An IPv4 address uses the first four and leaves the rest
 * zero, which matters because two addresses are compared by the whole array.
 */
#include "xmpp/base/ip_address.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <algorithm>
#include <bit>

#include "xmpp/base/byte_order.h"

namespace xmpp {
namespace {

constexpr std::size_t kIPv4Size = 4;

}  // namespace

// 0x7F000001 becomes the bytes 127, 0, 0, 1 on either kind of machine.
IpAddress::IpAddress(std::uint32_t value)
    : IpAddress(
          std::bit_cast<std::array<std::uint8_t, kIPv4Size>>(ByteOrder::HostToNetwork32(value))) {}

IpAddress::IpAddress(std::span<const std::uint8_t> bytes)
    : family_(bytes.size() == kIPv4Size ? AddressFamily::kIPv4 : AddressFamily::kIPv6) {
  // Longer input is cut at sixteen bytes; shorter input leaves zeros behind it.
  std::copy_n(bytes.begin(), std::min(bytes.size(), bytes_.size()), bytes_.begin());
}

std::optional<IpAddress> IpAddress::Parse(const std::string& text) {
  IpAddress address;
  if (inet_pton(AF_INET, text.c_str(), address.bytes_.data()) == 1) return address;
  address.family_ = AddressFamily::kIPv6;
  if (inet_pton(AF_INET6, text.c_str(), address.bytes_.data()) == 1) return address;
  return std::nullopt;
}

std::span<const std::uint8_t> IpAddress::Bytes() const {
  return {bytes_.data(), family_ == AddressFamily::kIPv4 ? kIPv4Size : bytes_.size()};
}

std::string IpAddress::ToString() const {
  char text[INET6_ADDRSTRLEN] = {};
  inet_ntop(family_ == AddressFamily::kIPv4 ? AF_INET : AF_INET6, bytes_.data(), text, sizeof text);
  return text;
}

std::vector<IpAddress> LookUpHost(const std::string& hostname) {
  // Naming one socket type keeps an address from being listed once for each type.
  const addrinfo wanted{.ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(hostname.c_str(), nullptr, &wanted, &found) != 0) return {};
  std::vector<IpAddress> addresses;
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    if (entry->ai_family == AF_INET) {
      const auto& v4 = reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr;
      // The constructor wants the host's order, while s_addr is in the network's.
      addresses.emplace_back(ByteOrder::NetworkToHost32(v4.s_addr));
    } else if (entry->ai_family == AF_INET6) {
      const auto& v6 = reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr;
      addresses.emplace_back(v6.s6_addr);
    }
  }
  freeaddrinfo(found);
  return addresses;
}

}  // namespace xmpp
