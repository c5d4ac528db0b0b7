#pragma once

#include <cstdint>

namespace support {

// A loopback port on which nothing listens, at least for now.
std::uint16_t FreePort();

}  // namespace support
