/*
 * Keeps one stanza until the task starts, then sends it; starting with nothing held ends the task
 * in STATE_ERROR.
 */
#include "session/tasks/one_way_task.h"

#include <utility>

namespace session {

xmpp::XmppReturnStatus OneWayTask::Hold(xmpp::XmlElement stanza) {
  if (GetState() != STATE_INIT) return xmpp::XMPP_RETURN_BADSTATE;
  stanza_ = std::move(stanza);
  return xmpp::XMPP_RETURN_OK;
}

OneWayTask::TaskState OneWayTask::ProcessStart() {
  return stanza_ && SendStanza(*stanza_) == xmpp::XMPP_RETURN_OK ? STATE_DONE : STATE_ERROR;
}

}  // namespace session
