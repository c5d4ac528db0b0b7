/*
 * Carries one request from its building to its outcome. Build stores the stanza, ProcessStart
 * sends it, and HandleStanza matches the reply by id and parses it on the spot, so ProcessResponse
 * has nothing left to read and just ends the task. Success, error, timeout and a lost connection
 * all go through Settle, so the first to arrive is reported and the rest are dropped.
 */
#include "requests/request_task.h"

#include <utility>

#include "requests/refusal.h"
#include "xmpp/protocol/stanza_ids.h"
#include "xmpp/xml/xmpp_constants.h"

namespace requests {

RequestTask::RequestTask(xmpp::Task& parent, const RequestKind& kind)
    : XmppTask(parent, xmpp::HL_SINGLE), kind_(kind) {
  SetTimeoutSeconds(kTimeoutSeconds);
}

BuildStatus RequestTask::Build(const records::Jid& server, const Fields& fields) {
  if (GetState() != STATE_INIT) return xmpp::XMPP_RETURN_BADSTATE;
  id_ = xmpp::NextId(kind_.id_prefix);
  stanza_ = MakeIq(kind_.iq_type, server, id_);
  AppendFields(stanza_->AddChild(xmpp::QName(kind_.ns, "query")), fields);
  return xmpp::XMPP_RETURN_OK;
}

BuildStatus RequestTask::Refuse(std::string_view reason) {
  if (GetState() != STATE_INIT) return xmpp::XMPP_RETURN_BADSTATE;
  Fail(reason);
  return xmpp::XMPP_RETURN_BADARGUMENT;
}

void RequestTask::Fail(std::string_view text) {
  if (Settle()) RaiseError(std::string(text));
}

// The exchange hands back the old flag: the first call finds false and returns true, a later one
// finds true and returns false.
bool RequestTask::Settle() { return !std::exchange(settled_, true); }

bool RequestTask::HandleStanza(const xmpp::XmlElement& stanza) {
  // A reply that comes after the outcome, say after the timeout, is not claimed.
  if (settled_ || !MatchResponseIqFromArbitrary(stanza, xmpp::JID_EMPTY, id_)) return false;
  QueueStanzaHead(stanza);
  ParseResponse(stanza);
  return true;
}

void RequestTask::ParseResponse(const xmpp::XmlElement& reply) {
  const Reader query(reply.FirstNamed({kind_.ns, "query"}));
  if (reply.Attr(xmpp::QN_TYPE) == xmpp::STR_RESULT) {
    ReadResult(query);
  } else if (const auto refusal = RefusalOf(reply)) {
    OnRefused.Raise(std::string(kind_.ns));
    Fail(*refusal);
  } else {
    ReadError(query);
    // Only an error in the request's own namespace is meant for the player.
    const Reader error(reply.FirstNamed({kind_.ns, "error"}));
    if (error && kind_.reports_server_text) Fail(error.Text());
  }
  // Catches a result that ReadResult could not use and an error without a text to show. After a
  // Succeed or Fail above, settled_ is already true.
  if (!settled_) Fail(kind_.default_error);
}

RequestTask::TaskState RequestTask::ProcessStart() {
  return stanza_ && SendStanza(*stanza_) == xmpp::XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

RequestTask::TaskState RequestTask::ProcessResponse() {
  return NextStanza() ? STATE_DONE : STATE_BLOCKED;
}

RequestTask::TaskState RequestTask::OnTimeout() {
  Fail(kind_.timeout_text);
  return STATE_DONE;
}

void RequestTask::OnUnanswered() { Fail(kind_.timeout_text); }

void ConfirmedRequest::ReadResult(Reader query) {
  if (query) Succeed(true);
}

void AcknowledgedRequest::ReadResult(Reader query) {
  if (query) Succeed();
}

}  // namespace requests
