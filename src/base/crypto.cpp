/*
 * Takes digests and random bytes from OpenSSL and writes them as hex text. A failure that OpenSSL
 * reports is thrown as std::runtime_error.
 */
#include "base/crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace base {

std::string ToHex(std::string_view bytes) {
  std::string hex;
  // Read as unsigned, so that bytes from 0x80 up do not turn into negative numbers.
  for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

std::string Md5Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  // The buffer fits the longest digest; only the 16 bytes that MD5 filled are used.
  return ToHex({reinterpret_cast<const char*>(digest), length});
}

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    throw std::runtime_error("no source of random bytes");
  }
  return bytes;
}

std::string NewGuid() {
  std::string bytes = RandomBytes(16);
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // Version 4.
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // The standard variant.
  std::string guid = ToHex(bytes);
  // Positions count the dashes already inserted, so they must go in from left to right.
  for (const int position : {8, 13, 18, 23}) guid.insert(position, 1, '-');
  return guid;
}

}  // namespace base
