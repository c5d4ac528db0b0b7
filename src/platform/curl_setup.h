// What the two HTTP clients share of their set-up.
#pragma once

#include <string>

namespace platform {

// Once a process, before the first transfer.
void InitialiseCurl();
// A proxy could not reach this machine's loopback; the user's own exceptions still hold.
std::string HostsWithoutProxy();

}  // namespace platform
