// The records that the connection's and the messenger's events carry. Every other event passes its
// values as the plain arguments of a base::Signal.
#pragma once

#include <string>

#include "records/chat.h"
#include "records/jid.h"
#include "records/messenger.h"
#include "records/status.h"
#include "xmpp/protocol/xmpp_types.h"

namespace xmpp {

struct LoggedOutEventArgs {
  XmppError error = XmppError::ERROR_NONE;
  int subcode = 0;
  // Every known address of the server has failed.
  bool checkMaintainance = false;
};

struct MessageEventArgs {
  records::Jid jid;
  std::string text;
  records::MessageReceivedType type{};
  // Whether the server kept the message for later delivery, and its stamp if so.
  bool delayed = false;
  std::string delay;
};

struct NormalMessageEventArgs {
  records::Jid jid;
  std::string bodytext;
  std::string subjectText;
};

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
