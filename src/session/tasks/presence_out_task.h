#pragma once

#include <string_view>

#include "records/jid.h"
#include "records/status.h"
#include "session/tasks/one_way_task.h"

namespace session {

// Sends one presence stanza: call one of the Send forms, then start the task.
class PresenceOutTask : public OneWayTask {
 public:
  using OneWayTask::OneWayTask;

  // To everyone, with the status's own photo hash or with `hash`.
  xmpp::XmppReturnStatus Send(const records::Status& status);
  xmpp::XmppReturnStatus SendHash(const records::Jid&, std::string_view hash,
                                  const records::Status& status);

  xmpp::XmppReturnStatus SendDirected(const records::Jid& to, const records::Status& status);
  xmpp::XmppReturnStatus SendProbe(const records::Jid& to);
  xmpp::XmppReturnStatus SendSubscribe(const records::Jid& to, bool add);
  xmpp::XmppReturnStatus SendSubscribed(const records::Jid& to, bool add);

  xmpp::XmppReturnStatus SendJoinRoom(const records::Jid& room);
  // Also asks for the last `seconds` of the room's history.
  xmpp::XmppReturnStatus SendRejoinRoom(const records::Jid& room, std::string_view seconds);
  xmpp::XmppReturnStatus SendLeaveRoom(const records::Jid& room);

  static xmpp::XmlElement TranslateStatus(const records::Status& status);
};

}  // namespace session
