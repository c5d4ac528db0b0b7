// Reads every presence that reaches the player into a Status, a subscription request or a group
// chat's news. Start it once the connection is open; it runs until the connection ends.
#pragma once

#include <string>

#include "base/signal.h"
#include "records/messenger_events.h"
#include "records/status.h"
#include "xmpp/protocol/event_args.h"
#include "xmpp/protocol/xmpp_task.h"

namespace xmpp {

class PresencePushTask : public XmppTask {
 public:
  explicit PresencePushTask(Task& parent) : XmppTask(parent, HL_TYPE) {}

  bool HandleStanza(const XmlElement& stanza) override;

  // Whether `token` stands in the blank-separated `list`; only its first occurrence is looked at.
  static bool ListContainsToken(std::string_view list, std::string_view token);

  base::Signal<records::Status> StatusUpdate;
  // Someone asks to see the player's presence; the second, when the server says the two are
  // already subscribed, needs no answer from the player.
  base::Signal<records::Jid> SubscriptionReceived;
  base::Signal<records::Jid> SubscriptionReceivedAuto;
  base::Signal<records::Status> MucStatusUpdate;
  base::Signal<records::MucErrorEventArgs> MucError;
  base::Signal<MucAuthenticationRequestEventArgs> MucAuthenticationRequest;

 private:
  TaskState ProcessStart() override;
  void Read(const XmlElement& stanza);
  void ReadGroupChat(const XmlElement& stanza, const XmlElement& user, records::Status status);
  void ReadSubscribe(const XmlElement& stanza);
  static void ReadAvailable(const XmlElement& stanza, records::Status& status);
};

}  // namespace xmpp
