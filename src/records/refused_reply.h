// A reply that the connection refused for its size before reading it. The request that waited for
// it fails with the refusal as its error, which begins with these words, so that a screen can tell
// the player that a list was too large to show rather than that something went wrong.
#pragma once

#include <string_view>

namespace records {

inline constexpr std::string_view kReplyTooLarge = "A stanza is larger than";

inline bool IsReplyTooLarge(std::string_view error) { return error.starts_with(kReplyTooLarge); }

}  // namespace records
