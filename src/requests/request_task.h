// The pattern of every request: write one IQ, wait for the reply with its id, report one outcome.
// A request's own file names its namespace, the fields it writes and how it reads the result.
// All of it runs on the connection's worker thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "records/jid.h"
#include "requests/error_texts.h"
#include "requests/field.h"
#include "requests/reader.h"
#include "xmpp/protocol/xmpp_task.h"

namespace requests {

// What a request's builder answers: XMPP_RETURN_OK when there is a stanza and the task may be
// started, BADARGUMENT when it has reported an error instead, BADSTATE when it is too late.
using BuildStatus = xmpp::XmppReturnStatus;

struct RequestKind {
  std::string_view ns;
  std::string_view id_prefix;
  // For a refusal that gives no text, and for a result that lacks what the request needs.
  std::string_view default_error;
  // For no reply at all, whether the time ran out or the connection was lost.
  std::string_view timeout_text = kTimeout;
  std::string_view iq_type = "set";
  bool reports_server_text = true;
};

// Whatever the server does, exactly one outcome is reported.
class RequestTask : public xmpp::XmppTask {
 public:
  // Its reply was too large to read, with the request's namespace; the error follows.
  base::Signal<std::string> OnRefused;

  bool HandleStanza(const xmpp::XmlElement& stanza) override;

 protected:
  RequestTask(xmpp::Task& parent, const RequestKind& kind);

  BuildStatus Build(const records::Jid& server, const Fields& fields = {});
  // Ends the request with `reason` before it takes an id or sends anything.
  BuildStatus Refuse(std::string_view reason);

  // Reads a reply of type "result", whose `query` may be missing. If it reports nothing, the
  // request fails with its default text.
  virtual void ReadResult(Reader query) = 0;
  // Sees a reply of any other type, before its error is reported.
  virtual void ReadError(Reader /*query*/) {}

  void Fail(std::string_view text);
  virtual void RaiseError(const std::string& text) = 0;
  // True the first time only: whoever is told so reports the outcome.
  bool Settle();

  RequestKind kind_;

 private:
  static constexpr int kTimeoutSeconds = 30;

  void ParseResponse(const xmpp::XmlElement& reply);

  TaskState ProcessStart() override;
  TaskState ProcessResponse() override;
  TaskState OnTimeout() override;
  void OnUnanswered() override;

  std::string id_;
  std::optional<xmpp::XmlElement> stanza_;
  bool settled_ = false;
};

// A request that succeeds with `Result...` or fails with a text.
template <class... Result>
class Request : public RequestTask {
 public:
  base::Signal<Result...> OnSuccess;
  base::Signal<std::string> OnError;

 protected:
  using RequestTask::RequestTask;

  void Succeed(const Result&... result) {
    if (Settle()) OnSuccess.Raise(result...);
  }

 private:
  void RaiseError(const std::string& text) override { OnError.Raise(text); }
};

// A request for one of several lists, whose error also tells which one was asked for.
template <class Tag, class... Result>
class TaggedRequest : public RequestTask {
 public:
  base::Signal<Result...> OnSuccess;
  base::Signal<std::string, Tag> OnError;

 protected:
  using RequestTask::RequestTask;

  void Succeed(const Result&... result) {
    if (Settle()) OnSuccess.Raise(result...);
  }

  Tag asked_{};

 private:
  void RaiseError(const std::string& text) override { OnError.Raise(text, asked_); }
};

// Requests for which any query in the result means yes; the first reports that as `true`.
class ConfirmedRequest : public Request<bool> {
 protected:
  using Request::Request;

 private:
  void ReadResult(Reader query) override;
};

class AcknowledgedRequest : public Request<> {
 protected:
  using Request::Request;

 private:
  void ReadResult(Reader query) override;
};

}  // namespace requests
