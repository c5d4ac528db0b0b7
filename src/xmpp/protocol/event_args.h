// The records that the messenger's events carry. The session's own are in session_events.h, and
// every other event passes its values as the plain arguments of a base::Signal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/jid.h"
#include "records/messenger.h"
#include "records/status.h"
#include "xmpp/base/talk_socket_address.h"
#include "xmpp/xml/xml_element.h"

namespace xmpp {

class XmppLoginTask;

// A registration form that is guarded by a captcha, from the login that asked for it.
struct CaptchaRegisterListEventArgs {
  std::vector<records::FormEleInfo> formEleInfoList;
  // Not owned: the login lives for as long as its connection.
  XmppLoginTask* logintask = nullptr;
  records::FormEleInfo captchaInfo;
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

struct ErrorMessageEventArgs {
  XmlElement stanza;
  QName name;
  std::string type;
  std::string text;
  XmlElement elem;
};

struct RelayInfoEventArgs {
  std::string relay_token;
  std::vector<std::string> relay_hosts;
  std::vector<TalkSocketAddress> stun_hosts;
};

}  // namespace xmpp
