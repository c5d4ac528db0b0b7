#include "requests/listener_task.h"

#include "xmpp/xml/xmpp_constants.h"

namespace requests {

ListenerTask::ListenerTask(xmpp::Task& parent, const PushKind& kind)
    : XmppTask(parent, xmpp::HL_TYPE), kind_(kind) {}

bool ListenerTask::HandleStanza(const xmpp::XmlElement& stanza) {
  const xmpp::QName query(kind_.ns, "query");
  if (!MatchPushIq(stanza, query)) return false;
  const bool expected =
      kind_.iq_type == PushKind::kAnyType || kind_.iq_type == stanza.Attr(xmpp::QN_TYPE);
  if (kind_.acknowledged) QueueStanza(stanza);
  if (expected) ReadPush(Reader(stanza.FirstNamed(query)));
  return expected || kind_.acknowledged;
}

ListenerTask::TaskState ListenerTask::ProcessStart() {
  while (const auto push = NextStanza()) SendStanza(MakeIqResult(*push));
  return STATE_BLOCKED;
}

}  // namespace requests
