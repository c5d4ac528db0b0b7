#pragma once

#include <string_view>

#include "records/jid.h"
#include "session/tasks/one_way_task.h"

namespace session {

// Sends one chat message: call one of the Send forms, then start the task.
class MessageOutTask : public OneWayTask {
 public:
  using OneWayTask::OneWayTask;

  xmpp::XmppReturnStatus Send(const records::Jid& to, std::string_view body);
  xmpp::XmppReturnStatus SendGroup(const records::Jid& room, std::string_view body);
  xmpp::XmppReturnStatus SendBot(const records::Jid& room, std::string_view body);
};

}  // namespace session
