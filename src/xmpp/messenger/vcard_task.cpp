/*
 * Sends one vCard request and turns its reply into one event. SendGet and SendSet store the stanza
 * together with its id and address, ProcessStart sends it, HandleStanza uses the id and address to
 * recognise the reply, and ProcessResponse reads it. A refusal, a timeout and a lost connection
 * all meet in RaiseError.
 */
#include "xmpp/messenger/vcard_task.h"

#include "base/unicode.h"
#include "xmpp/protocol/stanza_ids.h"
#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {
namespace {

using records::Jid;

constexpr int kVCardTimeoutSeconds = 30;
constexpr QName kPhone{ns_vcard, "TEL"};
constexpr QName kPhoneNumber{ns_vcard, "NUMBER"};

}  // namespace

VCardTask::VCardTask(Task& parent, bool mine) : XmppTask(parent, HL_SINGLE), mine_(mine) {
  SetTimeoutSeconds(kVCardTimeoutSeconds);
}

XmppReturnStatus VCardTask::SendGet(const Jid& to, std::string_view file_name) {
  m_jid = to;
  set_ = false;
  file_name_ = file_name;
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  id_ = NextId("vcard");
  // A vCard belongs to the account, so the request goes to the bare address, while m_jid keeps the
  // full one for the events.
  sent_to_ = to.BareJid();
  stanza_ = MakeIq(STR_GET, sent_to_, id_);
  stanza_->AddElement(XmlElement(QN_VCARD, /*use_default_ns=*/true));
  return XMPP_RETURN_OK;
}

XmppReturnStatus VCardTask::SendSet(const records::VCardInfoStrt& info) {
  set_ = true;
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  id_ = NextId("vcard");
  // The empty address is what makes HandleStanza match the reply as one from the player's own
  // account.
  sent_to_ = JID_EMPTY;
  stanza_ = MakeIq(STR_SET, JID_EMPTY, id_);
  XmlElement& card = stanza_->AddElement(XmlElement(QN_VCARD, /*use_default_ns=*/true));
  if (!info.m_nick.empty()) card.AddElement(XmlElement(QN_VCARD_NICKNAME)).AddText(info.m_nick);
  return XMPP_RETURN_OK;
}

bool VCardTask::HandleStanza(const XmlElement& stanza) {
  // Before a request is built there is no id to compare with, and after the first reply nothing
  // more is taken.
  if (Answered() || !stanza_) return false;
  // An upload has no address, and takes its reply from the player's own account; a fetch takes it
  // from any resource of the contact asked.
  const bool answered = sent_to_.IsValid() ? stanza.Name() == QN_IQ && stanza.Attr(QN_ID) == id_ &&
                                                 sent_to_.BareEquals(Jid(stanza.Attr(QN_FROM)))
                                           : MatchResponseIq(stanza, JID_EMPTY, id_);
  // For a fetch the type is not tested, so an error reply is claimed too and ProcessResponse can
  // report it.
  if (!answered) return false;
  QueueStanza(stanza);
  return true;
}

VCardTask::TaskState VCardTask::ProcessStart() {
  if (!stanza_) return STATE_ERROR;
  return SendStanza(*stanza_) == XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

VCardTask::TaskState VCardTask::ProcessResponse() {
  const std::optional<XmlElement> reply = NextStanza();
  if (!reply) return STATE_BLOCKED;
  if (reply->Attr(QN_TYPE) != STR_RESULT) {
    RaiseError();
  } else if (stanza_->Attr(QN_TYPE) == STR_SET) {
    // What was sent decides, not a later SendGet that was refused.
    VCardSetOk.Raise();
  } else {
    const XmlElement* card = reply->FirstNamed(QN_VCARD);
    const XmlElement* phone = card ? card->FirstNamed(kPhone) : nullptr;
    // A result without a card still raises the event, with an empty nickname and phone number, so
    // the caller is not left waiting.
    BuddyVCardUpdated.Raise({m_jid, file_name_,
                             card ? base::ReceivedName(card->TextNamed(QN_VCARD_NICKNAME)) : "",
                             phone ? phone->TextNamed(kPhoneNumber) : "", mine_});
  }
  return STATE_DONE;
}

VCardTask::TaskState VCardTask::OnTimeout() {
  RaiseError();
  return STATE_DONE;
}

void VCardTask::OnUnanswered() { RaiseError(); }

void VCardTask::RaiseError() { VCardError.Raise({m_jid, set_}); }

}  // namespace xmpp
