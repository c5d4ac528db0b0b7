// The pattern of every card-table request: write one IQ to the game service or to a table, take
// the one reply with its id from its addressee, and report at most one outcome. A class names
// its success and error payloads; its file gives its namespace, its children, the values it
// keeps and how it reads a reply. All of it runs on the connection's worker thread.
//
// The IQ's id is the request's own, and goes with its outcome: while an outcome is raised,
// OutcomeOf() gives it, so that whoever asked can tell the answer to this request from that to
// another of its kind. A request that ends with no outcome says so with its id.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/signal.h"
#include "records/jid.h"
#include "requests/field.h"
#include "requests/reader.h"
#include "xmpp/protocol/xmpp_task.h"

namespace requests {

using BuildStatus = xmpp::XmppReturnStatus;

struct TableRequestKind {
  std::string_view ns;
  std::string_view id_prefix;  // The class's name.
  std::string_view iq_type = "set";
};

// A reply, as a class reads it.
struct TableReply {
  bool result = false;  // Of type "result"; anything else is a refusal.
  Reader query{nullptr};
  // The text of the reply's own `error`, when it has one.
  std::optional<std::string> error;
  // The sender, bare and full. A reply without one stands for the addressee.
  std::string table_id;
  std::string sender;

  std::string ErrorOr(std::string_view fallback) const {
    return error ? *error : std::string(fallback);
  }
};

// The id of the request whose outcome this thread is raising; empty outside of that.
std::string_view OutcomeOf();

class TableRequestTask : public xmpp::XmppTask {
 public:
  bool HandleStanza(const xmpp::XmlElement& stanza) override;

  // The id for the IQ, chosen by whoever asks before the request is built; otherwise the request
  // takes a new one of its own.
  void UseId(std::string id) { given_id_ = std::move(id); }
  const std::string& Id() const { return id_; }

  // The request has ended with no outcome to report: a reply that tells nothing, a time-out or
  // an ended connection that the class reports nothing of. With the request's id.
  base::Signal<std::string> OnNoOutcome;

 protected:
  TableRequestTask(xmpp::Task& parent, const TableRequestKind& kind);

  // `to` empty leaves the address out. XMPP_RETURN_BADSTATE once the task has started.
  BuildStatus Build(const records::Jid& to, const Fields& fields = {});
  // Builds nothing, so that the task is never started: `status`, or BADSTATE once started.
  BuildStatus Refuse(BuildStatus status = xmpp::XMPP_RETURN_BADARGUMENT);

  virtual void ReadReply(const TableReply& reply) = 0;
  // No reply came: the time ran out or the connection ended. Most classes tell nothing then.
  virtual void ReadNoReply() {}

  // True the first time only: whoever is told so reports the outcome.
  bool Settle();
  // While it lives, OutcomeOf() gives this request's id on this thread.
  class RaisingOutcome {
   public:
    explicit RaisingOutcome(const TableRequestTask& request);
    ~RaisingOutcome();
    RaisingOutcome(const RaisingOutcome&) = delete;
    RaisingOutcome& operator=(const RaisingOutcome&) = delete;

   private:
    std::string_view before_;
  };
  // Where the request went, as written in its `to`.
  const records::Jid& Addressee() const { return to_; }

 private:
  static constexpr int kTimeoutSeconds = 30;

  bool ComesFromAddressee(const xmpp::XmlElement& reply) const;
  void ParseResponse(const xmpp::XmlElement& reply);
  // Settles the request; when nothing was reported, says that it ended with no outcome.
  void End();

  TaskState ProcessStart() override;
  TaskState ProcessResponse() override;
  TaskState OnTimeout() override;
  void OnUnanswered() override;

  const TableRequestKind kind_;
  std::string given_id_;
  std::string id_;
  records::Jid to_;
  std::optional<xmpp::XmlElement> stanza_;
  bool settled_ = false;
};

// The values an outcome carries.
template <class... Values>
struct Payload {};

template <class Success, class Error>
class TableRequest;

template <class... Successes, class... Errors>
class TableRequest<Payload<Successes...>, Payload<Errors...>> : public TableRequestTask {
 public:
  base::Signal<Successes...> OnSuccess;
  base::Signal<Errors...> OnError;

 protected:
  using TableRequestTask::TableRequestTask;

  void Succeed(const Successes&... values) {
    if (!Settle()) return;
    const RaisingOutcome raising(*this);
    OnSuccess.Raise(values...);
  }
  void Fail(const Errors&... values) {
    if (!Settle()) return;
    const RaisingOutcome raising(*this);
    OnError.Raise(values...);
  }
};

// Children of a card-table query. They inherit its namespace unless said to declare it.
inline Field Child(const char* name, std::string_view value = "") {
  return Undeclared(Field(name, value));
}
inline Field DeclaredChild(const char* name, std::string_view value = "") {
  return Field(name, value);
}
// Left out when `present` is false.
inline Field Only(bool present, Field field) {
  field.omitted = field.omitted || !present;
  return field;
}

// A table's id as the replies and pushes give it: the sender's bare address.
std::string BareText(std::string_view jid);

}  // namespace requests
