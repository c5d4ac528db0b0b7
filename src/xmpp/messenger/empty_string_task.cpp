/*
 * Gives the inherited keep-alive task its ping's name, ids and waits, while SendEmptyString only
 * stores a stanza for the caller to read.
 */
#include "xmpp/messenger/empty_string_task.h"

#include "xmpp/protocol/stanza_ids.h"

namespace xmpp {
namespace {

constexpr QName kPing{EmptyStringTask::kNamespace, "query"};
constexpr int kReplySeconds = 15;
constexpr int kPauseSeconds = 30;

}  // namespace

EmptyStringTask::EmptyStringTask(Task& parent) : KeepAliveTask(parent, kPing) {
  // The same constant feeds the task's timeout and ReplySeconds, so the two stay equal.
  SetTimeoutSeconds(kReplySeconds);
}

XmppReturnStatus EmptyStringTask::SendEmptyString() {
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  stanza_ = MakePing(NextPingId());
  return XMPP_RETURN_OK;
}

std::string EmptyStringTask::NextPingId() { return NextId("vonsk_ping"); }

int EmptyStringTask::ReplySeconds() const { return kReplySeconds; }

int EmptyStringTask::PauseSeconds() const { return kPauseSeconds; }

}  // namespace xmpp
