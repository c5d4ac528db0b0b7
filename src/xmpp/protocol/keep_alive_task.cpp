#include "xmpp/protocol/keep_alive_task.h"

#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {

bool KeepAliveTask::HandleStanza(const XmlElement& stanza) {
  if (!awaiting_reply_ || !MatchResponseIq(stanza, JID_EMPTY, last_id_)) return false;
  // A repeat of this reply must not be left in the queue to cut the pause short.
  last_id_.clear();
  QueueStanza(stanza);
  return true;
}

XmlElement KeepAliveTask::MakePing(std::string_view id) const {
  XmlElement ping = MakeIq(STR_GET, JID_EMPTY, id);
  ping.AddChild(query_);
  return ping;
}

KeepAliveTask::TaskState KeepAliveTask::ProcessStart() {
  if (Ending()) return STATE_DONE;
  awaiting_reply_ = !awaiting_reply_;
  SetTimeoutSeconds(awaiting_reply_ ? ReplySeconds() : PauseSeconds());
  last_id_ = NextPingId();
  return SendStanza(MakePing(last_id_)) == XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

KeepAliveTask::TaskState KeepAliveTask::ProcessResponse() {
  return NextStanza() ? STATE_START : STATE_BLOCKED;
}

KeepAliveTask::TaskState KeepAliveTask::OnTimeout() {
  if (Ending()) return STATE_DONE;
  if (!awaiting_reply_) return STATE_START;
  Error.Raise();
  return STATE_DONE;
}

}  // namespace xmpp
