#pragma once

#include <string_view>

namespace state {

// Whether the game itself keeps, or may come to keep, a preference under `key`. Ask before using
// outside text as a key.
bool IsOwnPreferenceKey(std::string_view key);

}  // namespace state
