// The stack's stanza counter, by the name that the requests know it.
#pragma once

#include "xmpp/protocol/stanza_ids.h"

namespace requests {

using xmpp::NextId;

}  // namespace requests
