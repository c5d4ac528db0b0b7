// Between this machine's byte order and the network's.
#pragma once

#include <bit>
#include <cstdint>

namespace xmpp::ByteOrder {

// Swaps the bytes of 16-bit and 32-bit integers on a little-endian machine and leaves them alone
// on a big-endian one.
constexpr bool IsHostBigEndian() { return std::endian::native == std::endian::big; }

constexpr std::uint16_t HostToNetwork16(std::uint16_t n) {
  return IsHostBigEndian() ? n : __builtin_bswap16(n);
}

constexpr std::uint32_t HostToNetwork32(std::uint32_t n) {
  return IsHostBigEndian() ? n : __builtin_bswap32(n);
}

// A swap undoes itself, so one function serves both ways: 0x1234 becomes 0x3412 and then 0x1234
// again.
constexpr std::uint16_t NetworkToHost16(std::uint16_t n) { return HostToNetwork16(n); }
constexpr std::uint32_t NetworkToHost32(std::uint32_t n) { return HostToNetwork32(n); }

}  // namespace xmpp::ByteOrder
