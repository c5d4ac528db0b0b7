// Digests and unguessable values.
#pragma once

#include <string>
#include <string_view>

namespace base {

// Lower case, two digits a byte.
std::string ToHex(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);
std::string RandomBytes(std::size_t count);
// 36 characters, as in "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string NewGuid();

}  // namespace base
