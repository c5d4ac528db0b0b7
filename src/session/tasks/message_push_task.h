#pragma once

#include "base/signal.h"
#include "session/session_events.h"
#include "xmpp/protocol/xmpp_task.h"

namespace session {

// Takes every incoming message, from anyone, and reports those that have something to say.
class MessagePushTask : public xmpp::XmppTask {
 public:
  explicit MessagePushTask(xmpp::Task& parent) : XmppTask(parent, xmpp::HL_TYPE) {}

  bool HandleStanza(const xmpp::XmlElement& stanza) override;

  base::Signal<MessageEventArgs> Message;
  // Those of type "normal", which read like letters.
  base::Signal<NormalMessageEventArgs> NormalMessage;

 private:
  TaskState ProcessStart() override;
  void Report(const xmpp::XmlElement& stanza);
};

}  // namespace session
