/*
 * Base of tasks that talk through the XmppClient above them. The constructor registers the task
 * with the client; QueueStanza stores a stanza and wakes the task, which takes it with NextStanza,
 * oldest first. The match methods compare id, content and sender to decide whether a stanza
 * concerns the task. StopImpl ends the link by clearing client_, after which sends answer
 * XMPP_RETURN_BADSTATE.
 */
#include "xmpp/protocol/xmpp_task.h"

#include <stdexcept>
#include <utility>

#include "xmpp/protocol/xmpp_client.h"
#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {
namespace {

using records::Jid;

XmppClient* FindClient(Task& task) {
  Task* const client = task.GetParent(XmppClient::XMPP_CLIENT_TASK_CODE);
  if (!client) throw std::logic_error("An XmppTask needs an XmppClient above it");
  return static_cast<XmppClient*>(client);
}

bool IsIqWithId(const XmlElement& stanza, std::string_view id) {
  // An empty id matches nothing, or a stanza without an id could pass for the reply.
  return !id.empty() && stanza.Name() == QN_IQ && stanza.Attr(QN_ID) == id;
}

bool ComesFrom(const XmlElement& stanza, const Jid& address) {
  // Resources are ignored, so "a@h/x" matches "a@h/y"; an invalid address matches nobody.
  return address.IsValid() && address.BareEquals(Jid(stanza.Attr(QN_FROM)));
}

}  // namespace

XmppTask::XmppTask(Task& parent, HandlerLevel level) : Task(parent), client_(FindClient(parent)) {
  TaskID = client_->NextId();
  client_->AddXmppTask(*this, level);
  disconnected_ = client_->Disconnected.Subscribe(this, &Task::Error);
  Timeout.Subscribe([this] { timed_out_ = true; }).Detach();
}

// StopImpl may already have run through Stop; a second run finds client_ null and does nothing
// more.
XmppTask::~XmppTask() { StopImpl(); }

// A task with stanzas still to handle does not time out.
bool XmppTask::TimedOut() const { return stanza_queue_.empty() && Task::TimedOut(); }

XmlElement XmppTask::MakeIq(std::string_view type, const Jid& to, std::string_view id) {
  XmlElement iq(QN_IQ);
  if (!type.empty()) iq.AddAttr(QN_TYPE, type);
  if (to != JID_EMPTY) iq.AddAttr(QN_TO, to.Str());
  if (!id.empty()) iq.AddAttr(QN_ID, id);
  return iq;
}

XmlElement XmppTask::MakeIqResult(const XmlElement& received) {
  XmlElement iq(QN_IQ);
  iq.AddAttr(QN_TYPE, STR_RESULT);
  if (received.HasAttr(QN_FROM)) iq.AddAttr(QN_TO, received.Attr(QN_FROM));
  iq.AddAttr(QN_ID, received.Attr(QN_ID));
  return iq;
}

XmppReturnStatus XmppTask::SendStanza(const XmlElement& stanza) {
  if (!client_) return XMPP_RETURN_BADSTATE;
  // Remembered for IsTrustedSender, which accepts stanzas from this address. Sending a result
  // leaves it alone, so answering a request does not widen whom the task accepts.
  if (stanza.Attr(QN_TYPE) != STR_RESULT) addressee_ = Jid(stanza.Attr(QN_TO));
  return client_->SendStanza(stanza);
}

XmppReturnStatus XmppTask::SendStanzaError(const XmlElement& answered, XmppStanzaError code,
                                           std::string_view text) {
  return client_ ? client_->SendStanzaError(answered, code, text) : XMPP_RETURN_BADSTATE;
}

void XmppTask::QueueStanza(const XmlElement& stanza) {
  stanza_queue_.push_back(stanza);
  answered_ = true;
  Wake();
}

// Keeps name and attributes but no children, for tasks that need only to know that an answer came.
void XmppTask::QueueStanzaHead(const XmlElement& stanza) {
  XmlElement head(stanza.Name());
  for (const XmlAttr* attr = stanza.FirstAttr(); attr; attr = attr->NextAttr()) {
    head.AddAttr(attr->Name(), attr->Value());
  }
  QueueStanza(head);
}

std::optional<XmlElement> XmppTask::NextStanza() {
  if (stanza_queue_.empty()) return std::nullopt;
  XmlElement stanza = std::move(stanza_queue_.front());
  stanza_queue_.erase(stanza_queue_.begin());
  return stanza;
}

bool XmppTask::IsTrustedSender(const XmlElement& stanza) const {
  return !stanza.HasAttr(QN_FROM) || ComesFrom(stanza, addressee_) ||
         (client_ && client_->IsTrusted(Jid(stanza.Attr(QN_FROM))));
}

bool XmppTask::MatchResponseIqFromArbitrary(const XmlElement& stanza, const Jid& expected,
                                            std::string_view id) const {
  return IsIqWithId(stanza, id) && (ComesFrom(stanza, expected) || IsTrustedSender(stanza));
}

// Stricter than MatchResponseIqFromArbitrary: the sender must equal the addressee, resource
// included. For a request without addressee, the player "ann@h/r" also accepts "h" and "ann@h".
bool XmppTask::MatchResponseIq(const XmlElement& stanza, const Jid& expected,
                               std::string_view id) const {
  if (!IsIqWithId(stanza, id)) return false;
  const Jid sender(stanza.Attr(QN_FROM));
  if (sender == expected) return true;
  if (expected != JID_EMPTY || !client_) return false;
  const Jid& player = client_->jid();
  return sender == Jid(player.Domain()) || sender == player.BareJid();
}

// Leaves the type unchecked; MatchRequestIq adds that test.
bool XmppTask::MatchPushIq(const XmlElement& stanza, QName name) const {
  return stanza.Name() == QN_IQ && stanza.FirstNamed(name) && IsTrustedSender(stanza);
}

bool XmppTask::MatchRequestIq(const XmlElement& stanza, std::string_view type, QName name) const {
  return stanza.Attr(QN_TYPE) == type && MatchPushIq(stanza, name);
}

void XmppTask::Stop() {
  StopImpl();
  Task::Stop();
  // Runs last, with client_ already null, so OnUnanswered cannot send through this task. It is
  // skipped once any stanza was queued or the timeout was raised.
  if (Failed() && !answered_ && !timed_out_) OnUnanswered();
}

void XmppTask::StopImpl() {
  stanza_queue_.clear();
  disconnected_.Reset();
  if (client_) std::exchange(client_, nullptr)->RemoveXmppTask(*this);
}

}  // namespace xmpp
