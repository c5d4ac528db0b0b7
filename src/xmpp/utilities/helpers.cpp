#include "xmpp/utilities/helpers.h"

#include <stdexcept>

#include "xmpp/base/time.h"

namespace xmpp {
namespace {

constexpr std::uint64_t kMultiplier = 214013;
constexpr std::uint64_t kIncrement = 2531011;
constexpr int kLowByte = 0xFF;

std::size_t CheckedLength(int length) {
  if (length < 0) throw std::length_error("A random text cannot be shorter than nothing");
  return static_cast<std::size_t>(length);
}

}  // namespace

int Helpers::GetRandom() {
  std::uint64_t state = g_seed;
  std::uint64_t next = 0;
  do {
    next = state * kMultiplier + kIncrement;
  } while (!g_seed.compare_exchange_weak(state, next));
  return static_cast<int>((next >> 16) & 0x7FFF);
}

void Helpers::SetRandomSeed(std::uint64_t seed) {
  g_seed = seed;
  s_initrandom = true;
}

void Helpers::InitRandom(std::u16string_view characters) {
  std::uint32_t fold = 0;
  for (const char16_t character : characters) fold = fold * 5 + character;
  SetRandomSeed(fold ^ Time::CurrentTime());
}

std::uint32_t Helpers::CreateRandomId() {
  std::uint32_t id = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    id |= static_cast<std::uint32_t>(GetRandom() & kLowByte) << shift;
  }
  return id;
}

std::uint32_t Helpers::CreateRandomNonZeroId() {
  std::uint32_t id = 0;
  while (id == 0) id = CreateRandomId();
  return id;
}

std::string Helpers::CreateRandomString(int length) {
  const std::size_t count = CheckedLength(length);
  SeedWhenUnseeded();
  std::string text(count, '\0');
  for (char& character : text) character = BASE64[GetRandom() & 63];
  return text;
}

std::vector<std::uint8_t> Helpers::CreateRandomBytes(int length) {
  std::vector<std::uint8_t> bytes(CheckedLength(length));
  SeedWhenUnseeded();
  for (std::size_t group = 0; group + 4 <= bytes.size(); group += 4) {
    GetRandom();
    const auto value = static_cast<std::uint32_t>(GetRandom());
    for (std::size_t i = 0; i < 4; ++i) bytes[group + i] = (value >> (8 * i)) & kLowByte;
  }
  return bytes;
}

bool Helpers::IsBase64Encoded(std::string_view text) {
  for (const char character : text) {
    if (!IsBase64Char(character)) return false;
  }
  return true;
}

bool Helpers::IsBase64Char(char character) { return BASE64.find(character) != BASE64.npos; }

void Helpers::SeedWhenUnseeded() {
  if (!s_initrandom) InitRandom({});
}

}  // namespace xmpp
