#pragma once

#include <string>
#include <string_view>

namespace xmpp {

// `prefix` and a number that counts from 0 for each prefix, across logins. Safe from any thread.
std::string NextId(std::string_view prefix);

}  // namespace xmpp
