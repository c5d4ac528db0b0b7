// Base64 with the standard alphabet and "=" padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace xmpp::Base64 {

// With `line_sep`, CR LF follows every 76 characters but the last.
std::string encodeToString(std::string_view bytes, bool line_sep = false);

// Skips white space. Nothing when the rest is not whole, properly padded groups.
std::optional<std::string> decode(std::string_view text);

}  // namespace xmpp::Base64
