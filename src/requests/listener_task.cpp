/*
 * Picks one kind of push out of the incoming stanzas, in two stages. HandleStanza tests a stanza,
 * queues it for acknowledgement and has the subclass read it at once; ProcessStart later empties
 * the queue and answers each stanza with an IQ result.
 */
#include "requests/listener_task.h"

#include "requests/refusal.h"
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
  if (!kind_.any_stanza && stanza.Name() != xmpp::QN_IQ) return false;
  return Matches(kind_.takes, stanza) && IsFromPusher(stanza);
}

bool ListenerTask::IsFromPusher(const xmpp::XmlElement& stanza) const {
  if (!stanza.FirstNamed({kind_.ns, "query"})) return false;
  if (IsTrustedSender(stanza)) return true;
  // The client is tested first because there may be none; then only IsTrustedSender can let a
  // stanza through.
  return kind_.from_tables && GetClient() &&
         GetClient()->IsTable(records::Jid(stanza.Attr(xmpp::QN_FROM)));
}

// Refused, a push comes back as an error that keeps its query, whatever type the push was.
bool ListenerTask::IsOwnRefusal(const xmpp::XmlElement& stanza) const {
  return stanza.Name() == xmpp::QN_IQ && IsFromPusher(stanza) && RefusalOf(stanza);
}

bool ListenerTask::HandleStanza(const xmpp::XmlElement& stanza) {
  // This must come before IsPush, which under kAnyType would accept the same stanza and have it
  // read as a push.
  if (IsOwnRefusal(stanza)) {
    OnRefused.Raise(std::string(kind_.ns));
    return true;
  }
  if (!IsPush(stanza)) return false;
  if (kind_.acknowledged && Matches(kind_.acknowledges, stanza)) {
    QueueStanzaHead(stanza);
  }
  if (Matches(kind_.raises, stanza)) {
    // Set only while ReadPush runs. Push() dereferences it, so a subclass must not call Push() at
    // any other time.
    push_ = &stanza;
    ReadPush(Reader(stanza.FirstNamed({kind_.ns, "query"})));
    push_ = nullptr;
  }
  return true;
}

ListenerTask::TaskState ListenerTask::ProcessStart() {
  while (const auto push = NextStanza()) SendStanza(MakeIqResult(*push));
  // Blocked, not done: the task has to stay for the next push.
  return STATE_BLOCKED;
}

}  // namespace requests
