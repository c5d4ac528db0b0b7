#pragma once

#include <string_view>

#include "xmpp/protocol/xmpp_types.h"
#include "xmpp/xml/xml_element.h"

namespace xmpp {

// The error reply to `answered`: the stanza sent back, with the condition and any text added.
XmlElement MakeStanzaError(const XmlElement& answered, XmppStanzaError code, std::string_view text);

}  // namespace xmpp
