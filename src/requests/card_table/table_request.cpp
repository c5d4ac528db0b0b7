/*
 * Carries one card-table request from its IQ to its single outcome. Build() settles the id and
 * makes the stanza, ProcessStart() sends it, and HandleStanza() takes the matching reply and has
 * the class read it at once. A time-out or an ended connection goes to ReadNoReply() instead.
 * These endings all close with End(), and settled_ lets only the first outcome through.
 */
#include "requests/card_table/table_request.h"

#include <utility>

#include "xmpp/protocol/stanza_ids.h"
#include "xmpp/protocol/xmpp_client.h"
#include "xmpp/xml/xmpp_constants.h"

namespace requests {

namespace {

// A view of the raising request's id_, not a copy, so it is good only while that request lives.
thread_local std::string_view raising_outcome_of;

}  // namespace

std::string BareText(std::string_view jid) { return records::Jid(jid).BareJid().Str(); }

std::string_view OutcomeOf() { return raising_outcome_of; }

// The id that was there before is kept, so an outcome raised inside another's handler shows its
// own id, and the outer one returns afterwards.
TableRequestTask::RaisingOutcome::RaisingOutcome(const TableRequestTask& request)
    : before_(std::exchange(raising_outcome_of, request.id_)) {}

TableRequestTask::RaisingOutcome::~RaisingOutcome() { raising_outcome_of = before_; }

TableRequestTask::TableRequestTask(xmpp::Task& parent, const TableRequestKind& kind)
    : XmppTask(parent, xmpp::HL_SINGLE), kind_(kind) {
  SetTimeoutSeconds(kTimeoutSeconds);
}

BuildStatus TableRequestTask::Build(const records::Jid& to, const Fields& fields) {
  if (GetState() != STATE_INIT) return xmpp::XMPP_RETURN_BADSTATE;
  id_ = given_id_.empty() ? xmpp::NextId(kind_.id_prefix) : given_id_;
  to_ = to;
  stanza_ = MakeIq(kind_.iq_type, to, id_);
  AppendFields(stanza_->AddChild(xmpp::QName(kind_.ns, "query")), fields);
  return xmpp::XMPP_RETURN_OK;
}

BuildStatus TableRequestTask::Refuse(BuildStatus status) {
  return GetState() == STATE_INIT ? status : xmpp::XMPP_RETURN_BADSTATE;
}

// The exchange gives back the old value: the first call finds false and returns true, and later
// calls return false.
bool TableRequestTask::Settle() { return !std::exchange(settled_, true); }

void TableRequestTask::End() {
  // After Succeed() or Fail() the request is already settled, and nothing is raised here.
  if (Settle()) OnNoOutcome.Raise(id_);
}

// A lobby request is answered by the game service, or from the table that it concerns.
bool TableRequestTask::ComesFromAddressee(const xmpp::XmlElement& reply) const {
  if (!reply.HasAttr(xmpp::QN_FROM)) return true;
  const records::Jid sender(reply.Attr(xmpp::QN_FROM));
  // Bare addresses are compared, so a reply from a different resource of the addressee still
  // counts.
  if (to_.IsValid() && to_.BareEquals(sender)) return true;
  const xmpp::XmppClient* client = GetClient();
  return client && client->Settings().GameService.IsValid() &&
         to_.BareEquals(client->Settings().GameService) && client->IsTable(sender);
}

bool TableRequestTask::HandleStanza(const xmpp::XmlElement& stanza) {
  // An empty id_ means that nothing has been built, so no stanza can be the reply. Once settled, a
  // second reply with the same id is not taken.
  if (settled_ || id_.empty() || stanza.Name() != xmpp::QN_IQ || stanza.Attr(xmpp::QN_ID) != id_ ||
      !ComesFromAddressee(stanza)) {
    return false;
  }
  QueueStanza(stanza);
  // The outcome is raised within this call; the queued stanza is there for ProcessResponse(),
  // which ends the task when it finds it.
  ParseResponse(stanza);
  return true;
}

void TableRequestTask::ParseResponse(const xmpp::XmlElement& reply) {
  const bool has_sender = reply.HasAttr(xmpp::QN_FROM);
  const std::string sender = has_sender ? reply.Attr(xmpp::QN_FROM) : to_.Str();
  TableReply read{
      .result = reply.Attr(xmpp::QN_TYPE) == xmpp::STR_RESULT,
      .query = Reader(reply.FirstNamed({kind_.ns, "query"})),
      .table_id = BareText(sender),
      .sender = sender,
  };
  // This is the `error` beside the query, in the request's own namespace; one nested in the query
  // is left to the class.
  if (const Reader error{reply.FirstNamed({kind_.ns, "error"})}) read.error = error.Text();
  ReadReply(read);
  End();
}

TableRequestTask::TaskState TableRequestTask::ProcessStart() {
  return stanza_ && SendStanza(*stanza_) == xmpp::XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

TableRequestTask::TaskState TableRequestTask::ProcessResponse() {
  return NextStanza() ? STATE_DONE : STATE_BLOCKED;
}

TableRequestTask::TaskState TableRequestTask::OnTimeout() {
  if (!settled_) ReadNoReply();
  End();
  return STATE_DONE;
}

void TableRequestTask::OnUnanswered() {
  if (!settled_) ReadNoReply();
  End();
}

}  // namespace requests
