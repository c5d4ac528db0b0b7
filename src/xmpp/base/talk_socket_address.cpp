#include "xmpp/base/talk_socket_address.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <tuple>
#include <vector>

#include "base/random.h"
#include "base/run_state.h"
#include "xmpp/base/async_socket.h"

namespace xmpp {
namespace {

// One lock for both lists, never held during a look-up.
std::mutex lists_mutex;
auto& recent_addresses = base::RunState<std::vector<TalkSocketAddress>>();
auto& dns_cache = base::RunState<std::vector<DNSCache>>();

void Shuffle(std::vector<IpAddress>& addresses) {
  const int count = static_cast<int>(addresses.size());
  for (int i = 0; i < count; ++i) std::swap(addresses[i], addresses[base::RandomInt(i, count)]);
}

std::optional<TalkSocketAddress> FindRecent(const std::string& hostname, std::uint16_t port) {
  const std::lock_guard lock(lists_mutex);
  for (const TalkSocketAddress& recent : recent_addresses) {
    if (recent.hostname() == hostname && recent.port() == port) return recent;
  }
  return std::nullopt;
}

}  // namespace

TalkSocketAddress::TalkSocketAddress(std::string hostname, std::uint16_t port) : port_(port) {
  SetIP(std::move(hostname));
}

TalkSocketAddress TalkSocketAddress::Unresolved(std::string hostname, std::uint16_t port) {
  TalkSocketAddress address;
  address.hostname_ = std::move(hostname);
  address.port_ = port;
  return address;
}

TalkSocketAddress TalkSocketAddress::CreateTalkSocketAddress(const std::string& address,
                                                             std::uint16_t port) {
  if (const auto literal = IpAddress::Parse(address)) return {*literal, port};
  if (const auto recent = FindRecent(address, port)) return *recent;
  TalkSocketAddress resolved(address, port);
  const std::lock_guard lock(lists_mutex);
  return recent_addresses.emplace_back(std::move(resolved));
}

TalkSocketAddress TalkSocketAddress::CreateTalkSocketAddress(const IpAddress& ip,
                                                             std::uint16_t port) {
  return {ip, port};
}

void TalkSocketAddress::Clear() {
  hostname_.clear();
  port_ = 0;
}

void TalkSocketAddress::SetIP(const IpAddress& ip) {
  hostname_.clear();
  ip_ = ip;
}

void TalkSocketAddress::SetIP(std::string hostname) {
  hostname_ = std::move(hostname);
  Resolve();
}

bool TalkSocketAddress::Resolve() {
  if (hostname_.empty()) return true;
  std::vector<IpAddress> addresses = LookUpHost(hostname_);
  if (addresses.empty()) return false;
  Shuffle(addresses);
  for (const IpAddress& address : addresses) AddCachedHost(hostname_, address);
  ip_ = addresses.front();
  return true;
}

void TalkSocketAddress::ResolveIP() const { throw NotSupported("ResolveIP"); }

std::string TalkSocketAddress::IPAsString() const {
  return hostname_.empty() && ip_ ? ip_->ToString() : hostname_;
}

bool TalkSocketAddress::EqualIPs(const TalkSocketAddress& other) const {
  return (ip_ && ip_ == other.ip_) || (!hostname_.empty() && hostname_ == other.hostname_);
}

bool TalkSocketAddress::LessThan(const TalkSocketAddress& other) const {
  return std::tie(hostname_, port_) < std::tie(other.hostname_, other.port_);
}

std::size_t TalkSocketAddress::Hash() const {
  constexpr std::size_t kPortInBothHalves = 65537;
  return (ip_ ? std::hash<std::string>()(ip_->ToString()) : 0) ^ (port_ * kPortInBothHalves);
}

bool TalkSocketAddress::IsStringIpInCorrectForm(const std::string& text) {
  return IpAddress::Parse(text).has_value();
}

std::optional<std::uint32_t> TalkSocketAddress::StringToIP(const std::string& text) {
  const auto ip = IpAddress::Parse(text);
  return ip ? std::optional(IpAddressToIP(*ip)) : std::nullopt;
}

std::uint32_t TalkSocketAddress::IpAddressToIP(const IpAddress& ip) {
  std::uint32_t value = 0;
  for (const std::uint8_t octet : ip.Bytes().first(sizeof value)) value = value << 8 | octet;
  return value;
}

std::span<std::uint8_t> TalkSocketAddress::ReverseBytes(std::span<std::uint8_t> bytes) {
  std::ranges::reverse(bytes);
  return bytes;
}

void TalkSocketAddress::AddCachedHost(const std::string& host, const IpAddress& ip) {
  const DNSCache entry{host, ip};
  const std::lock_guard lock(lists_mutex);
  if (std::ranges::find(dns_cache, entry) == dns_cache.end()) dns_cache.push_back(entry);
}

bool TalkSocketAddress::FindCachedHostAndIP(const std::string& host, const IpAddress& ip) {
  const std::lock_guard lock(lists_mutex);
  return std::ranges::find(dns_cache, DNSCache{host, ip}) != dns_cache.end();
}

IpAddress TalkSocketAddress::FindCachedHost(const std::string& host) {
  const std::lock_guard lock(lists_mutex);
  const auto found = std::ranges::find(dns_cache, host, &DNSCache::host);
  return found == dns_cache.end() ? IpAddress(~std::uint32_t{0}) : found->ip;
}

std::optional<DNSCache> TalkSocketAddress::next(const std::string& host) {
  const std::lock_guard lock(lists_mutex);
  if (dns_cache.empty()) return std::nullopt;
  const auto found = std::ranges::find(dns_cache, host, &DNSCache::host);
  if (found != dns_cache.end()) std::rotate(found, found + 1, dns_cache.end());
  return dns_cache.front();
}

void TalkSocketAddress::RemoveCachedHost(const std::string& host,
                                         const std::optional<IpAddress>& ip) {
  const std::lock_guard lock(lists_mutex);
  const auto found = std::ranges::find_if(dns_cache, [&](const DNSCache& entry) {
    return entry.ip == ip && (host.empty() || entry.host == host);
  });
  if (found != dns_cache.end()) dns_cache.erase(found);
}

int TalkSocketAddress::DnsCacheSize() {
  const std::lock_guard lock(lists_mutex);
  return static_cast<int>(dns_cache.size());
}

}  // namespace xmpp
