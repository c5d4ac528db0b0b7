#include "xmpp/xml/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace xmpp::Base64 {
namespace {

constexpr std::string_view CA = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
constexpr std::size_t kBytesPerLine = 57;

// Each character's place in the alphabet, or -1.
constexpr auto kValues = [] {
  std::array<std::int8_t, 256> values;
  values.fill(-1);
  for (std::size_t i = 0; i < CA.size(); ++i) values[CA[i]] = static_cast<std::int8_t>(i);
  return values;
}();

}  // namespace

std::string encodeToString(std::string_view bytes, bool line_sep) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    if (line_sep && at > 0 && at % kBytesPerLine == 0) text += "\r\n";
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < count; ++i) {
      group |= static_cast<std::uint8_t>(bytes[at + i]) << (16 - 8 * i);
    }
    for (std::size_t i = 0; i < 4; ++i) text += i <= count ? CA[group >> (18 - 6 * i) & 63] : kPad;
  }
  return text;
}

std::optional<std::string> decode(std::string_view text) {
  std::string bytes;
  std::uint32_t bits = 0;
  int bit_count = 0;
  std::size_t digits = 0;
  std::size_t pads = 0;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == kPad) {
      ++pads;
      continue;
    }
    const int value = kValues[static_cast<std::uint8_t>(c)];
    if (value < 0 || pads > 0) return std::nullopt;
    ++digits;
    bits = bits << 6 | value;
    bit_count += 6;
    if (bit_count >= 8) {
      bit_count -= 8;
      bytes += static_cast<char>(bits >> bit_count);
    }
  }
  if (pads > 2 || (digits + pads) % 4 != 0) return std::nullopt;
  return bytes;
}

}  // namespace xmpp::Base64
