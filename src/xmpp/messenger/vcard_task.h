// The standard vCard: fetching a contact's, or storing the player's nickname in the player's own.
// Build it with SendGet or SendSet, then start it. It reports one outcome: the card or the stored
// nickname, or VCardError when the server refuses, 30 s pass or the connection drops.
#pragma once

#include <string>

#include "base/signal.h"
#include "records/messenger_events.h"
#include "records/vcard.h"
#include "xmpp/protocol/event_args.h"
#include "xmpp/protocol/xmpp_task.h"

namespace xmpp {

class VCardTask : public XmppTask {
 public:
  VCardTask(Task& parent, bool mine);

  // XMPP_RETURN_BADSTATE once started, having taken the address and file name all the same.
  XmppReturnStatus SendGet(const records::Jid& to, std::string_view file_name);
  // Sends only the nickname.
  XmppReturnStatus SendSet(const records::VCardInfoStrt& info);

  bool HandleStanza(const XmlElement& stanza) override;

  base::Signal<records::BuddyVCardUpdatedEventArgs> BuddyVCardUpdated;
  base::Signal<> VCardSetOk;
  base::Signal<VCardErrorEventArgs> VCardError;

 private:
  TaskState ProcessStart() override;
  TaskState ProcessResponse() override;
  TaskState OnTimeout() override;
  void OnUnanswered() override;
  void RaiseError();

  std::optional<XmlElement> stanza_;
  std::string id_;
  records::Jid m_jid;
  // Where the request went; the reply must come from there.
  records::Jid sent_to_;
  bool set_ = false;
  bool mine_;
  std::string file_name_;
};

}  // namespace xmpp
