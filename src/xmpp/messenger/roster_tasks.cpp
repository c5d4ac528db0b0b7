/*
 * Builds, sends and answers the iq stanzas of the contact list. A RosterOutTask stores its stanza
 * first, sends it when started, and then waits for the reply with the same id, which Read turns
 * into events. SubscriptionOutTask sends and finishes at once. SubscriptionPushTask works the
 * other way round: it waits for the server's changes, acknowledges each and loops. Both directions
 * turn roster items into event arguments through UpdateOf.
 */
#include "xmpp/messenger/roster_tasks.h"

#include "base/unicode.h"
#include "xmpp/protocol/stanza_ids.h"
#include "xmpp/protocol/xmpp_client.h"
#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {
namespace {

using records::Jid;

constexpr int kRosterTimeoutSeconds = 45;
constexpr std::string_view kAddId = "ADD";

XmlElement RosterIq(std::string_view type, const Jid& to, std::string_view id) {
  XmlElement iq = XmppTask::MakeIq(type, to, id);
  iq.AddElement(XmlElement(QN_ROSTER_QUERY, /*use_default_ns=*/true));
  return iq;
}

// Only the first group of a contact is reported, and an ungrouped contact gets an empty one.
RosterUpdateEventArgs UpdateOf(const XmlElement& item, records::RosterOutType type) {
  const XmlElement* group = item.FirstNamed(QN_ROSTER_GROUP);
  return {Jid(item.Attr(QN_JID)), item.Attr(QN_SUBSCRIPTION),
          base::ReceivedName(item.Attr(QN_NAME)), group ? group->BodyText() : "", type};
}

}  // namespace

RosterOutTask::RosterOutTask(Task& parent, records::RosterOutType type)
    : XmppTask(parent, HL_SINGLE), type_(type) {
  SetTimeoutSeconds(kRosterTimeoutSeconds);
}

XmppReturnStatus RosterOutTask::Send() {
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  id_ = NextId("roster");
  stanza_ = RosterIq(STR_GET, JID_EMPTY, id_);
  return XMPP_RETURN_OK;
}

XmppReturnStatus RosterOutTask::SendRequest(const Jid& jid, bool add, std::string_view nick) {
  id_ = NextId("roster");
  stanza_ = RosterIq(STR_SET, JID_EMPTY, id_);
  XmlElement& item = stanza_->FirstNamed(QN_ROSTER_QUERY)->AddElement(XmlElement(QN_ROSTER_ITEM));
  // The roster holds accounts, not single connections, so the resource is cut off.
  item.AddAttr(QN_JID, jid.BareJid().Str());
  if (!nick.empty()) item.AddAttr(QN_NAME, nick);
  // In a roster set, an item marked "remove" deletes the contact, while one without a subscription
  // adds or updates it.
  if (!add) item.AddAttr(QN_SUBSCRIPTION, STR_REMOVE);
  // Kept for the reply, which need not name the contact: Read reports iJid and iAdd, and
  // RaiseError chooses its event by iAdd.
  iJid = jid;
  iAdd = add;
  return XMPP_RETURN_OK;
}

bool RosterOutTask::HandleStanza(const XmlElement& stanza) {
  // Once answered, the task claims nothing more, so a repeated reply cannot raise the events
  // twice.
  if (Answered() || !MatchResponseIq(stanza, JID_EMPTY, id_)) return false;
  QueueStanza(stanza);
  // The events are raised here, while the stanza is being handled. The queued copy serves only to
  // let ProcessResponse end the task.
  Read(stanza);
  return true;
}

RosterOutTask::TaskState RosterOutTask::ProcessStart() {
  // Starting the task before Send or SendRequest has built a stanza ends it in an error.
  if (!stanza_) return STATE_ERROR;
  return SendStanza(*stanza_) == XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

RosterOutTask::TaskState RosterOutTask::ProcessResponse() {
  return NextStanza() ? STATE_DONE : STATE_BLOCKED;
}

RosterOutTask::TaskState RosterOutTask::OnTimeout() {
  RosterError.Raise();
  return STATE_DONE;
}

void RosterOutTask::OnUnanswered() { RaiseError(); }

void RosterOutTask::Read(const XmlElement& reply) {
  if (reply.Attr(QN_TYPE) != STR_RESULT) return RaiseError();
  // A query in the result means a list: one RosterUpdate per item, then EndBuddyList, even when
  // the list is empty. A result without one confirms a single change.
  if (const XmlElement* query = reply.FirstNamed(QN_ROSTER_QUERY)) {
    for (const XmlElement& item : query->AllNamed(QN_ROSTER_ITEM)) {
      RosterUpdate.Raise(UpdateOf(item, type_));
    }
    return EndBuddyList.Raise();
  }
  // A whole list asked for stores no contact, and so has none to report.
  if (iJid.IsValid()) Subscription.Raise({iJid, iAdd, type_});
}

void RosterOutTask::RaiseError() {
  // iAdd is true only for an addition, so a failed fetch and a failed removal both raise
  // RosterError.
  if (iAdd) {
    RosterAddError.Raise(type_);
  } else {
    RosterError.Raise();
  }
}

XmppReturnStatus SubscriptionOutTask::Send(const Jid& jid, std::string_view str) {
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  // A fixed id is enough, since this task never matches a reply against it.
  stanza_ = RosterIq(STR_SET, jid, kAddId);
  stanza_->FirstNamed(QN_ROSTER_QUERY)->AddElement(XmlElement(QN_ROSTER_ITEM)).AddAttr(QN_JID, str);
  return XMPP_RETURN_OK;
}

SubscriptionOutTask::TaskState SubscriptionOutTask::ProcessStart() {
  if (!stanza_) return STATE_ERROR;
  return SendStanza(*stanza_) == XMPP_RETURN_OK ? STATE_DONE : STATE_ERROR;
}

bool SubscriptionPushTask::HandleStanza(const XmlElement& stanza) {
  if (stanza.Name() != QN_IQ || stanza.Attr(QN_TYPE) != STR_SET ||
      !stanza.FirstNamed(QN_ROSTER_QUERY) || !GetClient()) {
    return false;
  }
  if (stanza.HasAttr(QN_FROM)) {
    const Jid sender(stanza.Attr(QN_FROM));
    const Jid& player = GetClient()->jid();
    // Any other sender is refused, so that a contact cannot change the player's list by sending a
    // roster iq of its own.
    if (sender != player.BareJid() && sender != Jid(player.Domain())) return false;
  }
  QueueStanza(stanza);
  return true;
}

SubscriptionPushTask::TaskState SubscriptionPushTask::ProcessStart() {
  const std::optional<XmlElement> push = NextStanza();
  if (!push) return STATE_BLOCKED;
  if (push->Attr(QN_TYPE) != STR_SET) {
    Error.Raise();
    return STATE_START;
  }
  // The acknowledgement repeats the push's id and goes out before the events; if it cannot be
  // sent, the task ends in an error and the push is not reported.
  if (SendStanza(MakeIq(STR_RESULT, JID_EMPTY, push->Attr(QN_ID))) != XMPP_RETURN_OK) {
    return STATE_ERROR;
  }
  // The query needs no null test, because HandleStanza queues only stanzas that have one.
  for (const XmlElement& item : push->FirstNamed(QN_ROSTER_QUERY)->AllNamed(QN_ROSTER_ITEM)) {
    // A removal is acknowledged like any other push but raises no RosterUpdate.
    if (item.Attr(QN_SUBSCRIPTION) != STR_REMOVE)
      RosterUpdate.Raise(UpdateOf(item, records::RosterOutType::BUDDYLIST));
  }
  return STATE_START;
}

}  // namespace xmpp
