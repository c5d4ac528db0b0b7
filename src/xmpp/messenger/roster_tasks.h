// The standard contact list: asking for it, adding and removing one contact, and the server's
// pushes of its changes.
#pragma once

#include <string>

#include "base/signal.h"
#include "records/messenger.h"
#include "xmpp/protocol/event_args.h"
#include "xmpp/protocol/xmpp_task.h"

namespace xmpp {

// One roster request: build it with Send (the whole list) or SendRequest (one contact), then
// start it. It ends with its reply, after 45 s, or when the connection drops, which all raise.
class RosterOutTask : public XmppTask {
 public:
  RosterOutTask(Task& parent, records::RosterOutType type);

  // XMPP_RETURN_BADSTATE once started.
  XmppReturnStatus Send();
  // Adds the contact under `nick`, or removes it.
  XmppReturnStatus SendRequest(const records::Jid& jid, bool add, std::string_view nick);

  bool HandleStanza(const XmlElement& stanza) override;

  // Never raised.
  base::Signal<> RosterCleaned;
  base::Signal<> RosterError;
  // After the last RosterUpdate of a whole list.
  base::Signal<> EndBuddyList;
  base::Signal<records::RosterOutType> RosterAddError;
  base::Signal<RosterUpdateEventArgs> RosterUpdate;
  // A contact was added or removed.
  base::Signal<SubscriptionEventArgs> Subscription;

 private:
  TaskState ProcessStart() override;
  TaskState ProcessResponse() override;
  TaskState OnTimeout() override;
  void OnUnanswered() override;
  void Read(const XmlElement& reply);
  void RaiseError();

  std::optional<XmlElement> stanza_;
  std::string id_;
  records::Jid iJid;
  bool iAdd = false;
  records::RosterOutType type_;
};

// A one-way roster addition: it ends once the stanza is handed over, and hears no reply.
class SubscriptionOutTask : public XmppTask {
 public:
  explicit SubscriptionOutTask(Task& parent) : XmppTask(parent, HL_NONE) {}

  // `jid` addresses the iq (none for the empty address); `str` is the contact.
  XmppReturnStatus Send(const records::Jid& jid, std::string_view str);

 private:
  TaskState ProcessStart() override;

  std::optional<XmlElement> stanza_;
};

// Answers the server's roster pushes and reports each contact that they add or change. Start it
// once the connection is open; it runs until the connection ends.
class SubscriptionPushTask : public XmppTask {
 public:
  explicit SubscriptionPushTask(Task& parent) : XmppTask(parent, HL_TYPE) {}

  // Only from the player's own account: no sender, the player's bare address or domain.
  bool HandleStanza(const XmlElement& stanza) override;

  base::Signal<RosterUpdateEventArgs> RosterUpdate;
  base::Signal<> Error;

 private:
  TaskState ProcessStart() override;
};

}  // namespace xmpp
