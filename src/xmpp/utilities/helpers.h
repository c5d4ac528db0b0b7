// A process-wide pseudo-random generator, and ids, texts and bytes drawn from it.
//
// The generator is weak: a linear congruence with 15-bit outputs, which are fixed from a fixed
// seed and easily guessed from a few of them. It must never make anything secret, such as a key,
// a password, a nonce or a session id.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xmpp {

class Helpers {
 public:
  static constexpr std::string_view BASE64 =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

  // Bits 16 to 30 of the next state.
  static int GetRandom();
  static std::uint64_t GetRandomSeed() { return g_seed; }
  static void SetRandomSeed(std::uint64_t seed);
  // From a fold of the characters and the stack's millisecond clock.
  static void InitRandom(std::u16string_view characters);

  static std::uint32_t CreateRandomId();
  static std::uint32_t CreateRandomNonZeroId();
  // Characters of BASE64. Seeds the generator first when nothing has.
  static std::string CreateRandomString(int length);
  // Each whole group of four bytes holds one 15-bit value, little-endian; the rest are zero.
  static std::vector<std::uint8_t> CreateRandomBytes(int length);

  // Only the 64 characters of BASE64: no padding. The empty text counts.
  static bool IsBase64Encoded(std::string_view text);
  static bool IsBase64Char(char character);

  static unsigned max(unsigned a, unsigned b) { return a > b ? a : b; }
  static unsigned min(unsigned a, unsigned b) { return a < b ? a : b; }

 private:
  static void SeedWhenUnseeded();

  static inline std::atomic<std::uint64_t> g_seed = 1;
  static inline std::atomic<bool> s_initrandom = false;
};

}  // namespace xmpp
