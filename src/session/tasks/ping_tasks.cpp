/*
 * Supplies two ways of pinging the server: a repeating keep-alive, which builds on KeepAliveTask
 * and gives it ids and intervals, and a single ping that sends one query, waits up to 15 s for a
 * reply and ends. In both, Send puts nothing on the wire and is accepted only before the task
 * starts.
 */
#include "session/tasks/ping_tasks.h"

#include "xmpp/protocol/stanza_ids.h"
#include "xmpp/xml/xmpp_constants.h"

namespace session {
namespace {

constexpr int kPhaseSeconds = 30;
constexpr int kPatientSeconds = 180;
constexpr int kSinglePingSeconds = 15;
constexpr std::string_view kPeriodicIdPrefix = "ping";
constexpr std::string_view kSinglePingId = "pingx";

xmpp::XmlElement MakePing(std::string_view id) {
  xmpp::XmlElement ping = xmpp::XmppTask::MakeIq(xmpp::STR_GET, xmpp::JID_EMPTY, id);
  ping.AddChild(xmpp::QN_RELAY_QUERY);
  return ping;
}

}  // namespace

PeriodicPingOutTask::PeriodicPingOutTask(xmpp::Task& parent)
    : KeepAliveTask(parent, xmpp::QN_RELAY_QUERY) {}

xmpp::XmppReturnStatus PeriodicPingOutTask::Send() {
  if (GetState() != STATE_INIT) return xmpp::XMPP_RETURN_BADSTATE;
  // Every connection skips a number, so the first ping that a server sees is "ping1".
  NextPingId();
  return xmpp::XMPP_RETURN_OK;
}

std::string PeriodicPingOutTask::NextPingId() { return xmpp::NextId(kPeriodicIdPrefix); }

int PeriodicPingOutTask::ReplySeconds() const { return patient_ ? kPatientSeconds : kPhaseSeconds; }

// Patience lengthens only the wait for a reply, from 30 s to 180 s; the pause stays at 30 s.
int PeriodicPingOutTask::PauseSeconds() const { return kPhaseSeconds; }

PingOutTask::PingOutTask(xmpp::Task& parent) : XmppTask(parent, xmpp::HL_SINGLE) {
  SetTimeoutSeconds(kSinglePingSeconds);
}

xmpp::XmppReturnStatus PingOutTask::Send() const {
  return GetState() == STATE_INIT ? xmpp::XMPP_RETURN_OK : xmpp::XMPP_RETURN_BADSTATE;
}

bool PingOutTask::HandleStanza(const xmpp::XmlElement& stanza) {
  // Single pings share their id: one that is answered leaves the next reply to the next ping.
  if (Answered() || !MatchResponseIq(stanza, xmpp::JID_EMPTY, kSinglePingId)) return false;
  QueueStanza(stanza);
  return true;
}

PingOutTask::TaskState PingOutTask::ProcessStart() {
  return SendStanza(MakePing(kSinglePingId)) == xmpp::XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

PingOutTask::TaskState PingOutTask::ProcessResponse() {
  return NextStanza() ? STATE_DONE : STATE_BLOCKED;
}

// Ends as done, not as an error: the Error signal is what tells of a missing reply, while a failed
// send ends in STATE_ERROR without raising it.
PingOutTask::TaskState PingOutTask::OnTimeout() {
  Error.Raise();
  return STATE_DONE;
}

}  // namespace session
