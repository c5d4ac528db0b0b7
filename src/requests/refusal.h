// A reply or push that the connection refused for its size reaches the task that waited for it as
// a stanza error, with the refusal as its text.
#pragma once

#include <optional>
#include <string>

namespace xmpp {
class XmlElement;
}

namespace requests {

// The refusal that `stanza` tells of, or nothing when it is no such error.
std::optional<std::string> RefusalOf(const xmpp::XmlElement& stanza);

}  // namespace requests
