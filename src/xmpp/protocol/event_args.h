// The records that the messenger's events carry. The session's own are in session_events.h, and
// every other event passes its values as the plain arguments of a base::Signal.
#pragma once

#include <string>

#include "records/jid.h"
#include "records/messenger.h"
#include "records/status.h"

namespace xmpp {

struct RosterUpdateEventArgs {
  records::Jid jid;
  std::string subscribe;
  std::string name;
  std::string groupname;
  records::RosterOutType type{};
};

struct SubscriptionEventArgs {
  records::Jid jid;
  bool iAdd = false;
  records::RosterOutType type{};
};

struct VCardErrorEventArgs {
  records::Jid jid;
  // The request was storing a vCard, not fetching one.
  bool set = false;
};

struct MucAuthenticationRequestEventArgs {
  records::Status status;
  std::string code;
};

}  // namespace xmpp
