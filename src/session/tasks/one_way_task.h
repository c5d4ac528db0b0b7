#pragma once

#include <optional>

#include "xmpp/protocol/xmpp_task.h"

namespace session {

// A task that sends one stanza and expects no answer.
class OneWayTask : public xmpp::XmppTask {
 public:
  explicit OneWayTask(xmpp::Task& parent) : XmppTask(parent) {}

 protected:
  // Keeps the stanza to send; XMPP_RETURN_BADSTATE once the task has started.
  xmpp::XmppReturnStatus Hold(xmpp::XmlElement stanza);

 private:
  TaskState ProcessStart() override;

  std::optional<xmpp::XmlElement> stanza_;
};

}  // namespace session
