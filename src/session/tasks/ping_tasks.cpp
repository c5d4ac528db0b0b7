#include "session/tasks/ping_tasks.h"

#include "requests/stanza_ids.h"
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

xmpp::XmppReturnStatus PeriodicPingOutTask::Send() {
  if (GetState() != STATE_INIT) return xmpp::XMPP_RETURN_BADSTATE;
  // Every connection skips a number, so the first ping that a server sees is "ping1".
  last_id_ = requests::NextId(kPeriodicIdPrefix);
  return xmpp::XMPP_RETURN_OK;
}

bool PeriodicPingOutTask::HandleStanza(const xmpp::XmlElement& stanza) {
  if (!awaiting_reply_ || !MatchResponseIq(stanza, xmpp::JID_EMPTY, last_id_)) return false;
  // A repeat of this reply must not be left in the queue to cut the pause short.
  last_id_.clear();
  QueueStanza(stanza);
  return true;
}

PeriodicPingOutTask::TaskState PeriodicPingOutTask::ProcessStart() {
  if (suspended_) return STATE_DONE;
  awaiting_reply_ = !awaiting_reply_;
  SetTimeoutSeconds(awaiting_reply_ && patient_ ? kPatientSeconds : kPhaseSeconds);
  last_id_ = requests::NextId(kPeriodicIdPrefix);
  return SendStanza(MakePing(last_id_)) == xmpp::XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

PeriodicPingOutTask::TaskState PeriodicPingOutTask::ProcessResponse() {
  return NextStanza() ? STATE_START : STATE_BLOCKED;
}

PeriodicPingOutTask::TaskState PeriodicPingOutTask::OnTimeout() {
  if (suspended_) return STATE_DONE;
  if (!awaiting_reply_) return STATE_START;
  Error.Raise();
  return STATE_DONE;
}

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

PingOutTask::TaskState PingOutTask::OnTimeout() {
  Error.Raise();
  return STATE_DONE;
}

}  // namespace session
