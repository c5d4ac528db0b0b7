// A host name or IP with a port, held by value, and the process-wide cache of what host names
// resolved to. The session walks that cache to fail over between a server's addresses.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "xmpp/base/ip_address.h"

namespace xmpp {

struct DNSCache {
  std::string host;
  IpAddress ip;

  bool operator==(const DNSCache&) const = default;
};

class TalkSocketAddress {
 public:
  TalkSocketAddress() = default;
  // Resolves the name, which blocks.
  explicit TalkSocketAddress(std::string hostname, std::uint16_t port = 0);
  TalkSocketAddress(const IpAddress& ip, std::uint16_t port) : ip_(ip), port_(port) {}
  // A host name that is left for whoever connects to resolve, such as a proxy.
  static TalkSocketAddress Unresolved(std::string hostname, std::uint16_t port);

  // `address` is an IP literal or a host name. A name is looked up only the first time that it is
  // asked for with this port.
  static TalkSocketAddress CreateTalkSocketAddress(const std::string& address, std::uint16_t port);
  static TalkSocketAddress CreateTalkSocketAddress(const IpAddress& ip, std::uint16_t port);

  // Empty for an address given by IP.
  const std::string& hostname() const { return hostname_; }
  // Absent until a look-up has succeeded.
  const std::optional<IpAddress>& ip() const { return ip_; }
  std::uint16_t port() const { return port_; }
  AddressFamily Family() const { return ip_ ? ip_->Family() : AddressFamily::kIPv4; }

  // Forgets the host name and the port, but not the IP.
  void Clear();
  void SetIP(const IpAddress& ip);
  void SetIP(std::string hostname);
  void SetResolvedIP(const IpAddress& ip) { ip_ = ip; }
  void SetPort(std::uint16_t port) { port_ = port; }

  // Looks the host name up, caches all its addresses and takes one at random. A failure changes
  // nothing.
  bool Resolve();
  // Throws NotSupported.
  [[noreturn]] void ResolveIP() const;
  // True for as long as there is a host name, so that every connect looks it up again.
  bool IsUnresolved() const { return !hostname_.empty(); }

  // Whether there is no IP to connect to; and no host name to look one up by, either.
  bool IsAny() const { return ip_.value_or(IpAddress()) == IpAddress(); }
  bool IsNil() const { return IsAny() && hostname_.empty(); }

  // The host name when there is one.
  std::string IPAsString() const;
  std::string PortAsString() const { return std::to_string(port_); }
  std::string ToString() const { return IPAsString() + ':' + PortAsString(); }

  bool EqualIPs(const TalkSocketAddress& other) const;
  bool EqualPorts(const TalkSocketAddress& other) const { return port_ == other.port_; }
  bool Equals(const TalkSocketAddress& other) const { return EqualIPs(other) && EqualPorts(other); }
  bool LessThan(const TalkSocketAddress& other) const;
  std::size_t Hash() const;

  // A 32-bit IP has its first octet in the most significant byte.
  static bool IsStringIpInCorrectForm(const std::string& text);
  static std::optional<std::uint32_t> StringToIP(const std::string& text);
  static std::uint32_t IpAddressToIP(const IpAddress& ip);
  static std::string IPToString(std::uint32_t ip) { return IpAddress(ip).ToString(); }
  static std::span<std::uint8_t> ReverseBytes(std::span<std::uint8_t> bytes);

  // The cache. Safe from any thread; base::ResetRunState empties it.
  static void AddCachedHost(const std::string& host, const IpAddress& ip);
  static bool FindCachedHostAndIP(const std::string& host, const IpAddress& ip);
  // 255.255.255.255 when the host is not cached.
  static IpAddress FindCachedHost(const std::string& host);
  // Moves the host's first entry to the end, and gives the entry now first, whatever its host.
  static std::optional<DNSCache> next(const std::string& host);
  // Removes the first entry of that IP and host. An empty host matches all, an absent IP none.
  static void RemoveCachedHost(const std::string& host, const std::optional<IpAddress>& ip);
  static int DnsCacheSize();

 private:
  std::string hostname_;
  std::optional<IpAddress> ip_;
  std::uint16_t port_ = 0;
};

}  // namespace xmpp
