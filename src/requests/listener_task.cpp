#include "requests/listener_task.h"

#include "xmpp/protocol/xmpp_client.h"
#include "xmpp/xml/xmpp_constants.h"

namespace requests {
namespace {

bool Matches(std::string_view rule, const xmpp::XmlElement& stanza) {
  return rule == PushKind::kAnyType || rule == stanza.Attr(xmpp::QN_TYPE);
}

}  // namespace

ListenerTask::ListenerTask(xmpp::Task& parent, const PushKind& kind)
    : XmppTask(parent, xmpp::HL_TYPE), kind_(kind) {}

bool ListenerTask::IsPush(const xmpp::XmlElement& stanza) const {
  const xmpp::QName query(kind_.ns, "query");
  if (!kind_.any_stanza && stanza.Name() != xmpp::QN_IQ) return false;
  if (!stanza.FirstNamed(query) || !Matches(kind_.takes, stanza)) return false;
  if (IsTrustedSender(stanza)) return true;
  return kind_.from_tables && GetClient() &&
         GetClient()->IsTable(records::Jid(stanza.Attr(xmpp::QN_FROM)));
}

bool ListenerTask::HandleStanza(const xmpp::XmlElement& stanza) {
  if (!IsPush(stanza)) return false;
  if (kind_.acknowledged && Matches(kind_.acknowledges, stanza)) {
    QueueStanzaHead(stanza);
  }
  if (Matches(kind_.raises, stanza)) {
    push_ = &stanza;
    ReadPush(Reader(stanza.FirstNamed({kind_.ns, "query"})));
    push_ = nullptr;
  }
  return true;
}

ListenerTask::TaskState ListenerTask::ProcessStart() {
  while (const auto push = NextStanza()) SendStanza(MakeIqResult(*push));
  return STATE_BLOCKED;
}

}  // namespace requests
