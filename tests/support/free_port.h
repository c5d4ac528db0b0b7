#pragma once

#include <cstdint>

namespace support {

// A loopback port on which nothing listens, kept for this test alone. Tests run side by side in
// their own processes, so a port that the system merely reports free may be handed to two of
// them at once, or probed by one while the other's server listens on it. These ports lie below
// the range the system picks from for outgoing connections, and each is claimed with a lock that
// the process holds until it ends.
std::uint16_t FreePort(bool datagram = false);

}  // namespace support
