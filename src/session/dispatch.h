// How a call on the main thread becomes a task on the worker, and the task's events the session's.
// Only the session's own sources include this.
#pragma once

#include <utility>

#include "session/jabber.h"
#include "xmpp/protocol/stanza_ids.h"
#include "xmpp/protocol/xmpp_client.h"

namespace session {

// Raises `to` whenever `from` is raised. A task's events die before the session's do.
template <class... Args>
void Relay(base::Signal<Args...>& from, base::Signal<Args...>& to) {
  // The handler holds `to` by reference and runs whenever `from` is raised, long after this call
  // has returned.
  from.Subscribe([&to](const Args&... args) { to.Raise(args...); }).Detach();
}

// Tests leaving_ when the error is raised, not when the relay is set up. A request posted before
// the player logged out therefore raises no error afterwards, until DoLogin clears the flag.
template <class... Args>
void Jabber::RelayError(base::Signal<Args...>& from, base::Signal<Args...>& to) {
  const auto relay = [this, &to](const Args&... args) {
    if (!leaving_) to.Raise(args...);
  };
  from.Subscribe(relay).Detach();
}

// True means that the job was queued, not that anything was sent; false means that there is no
// worker. `success` and `error` are captured by reference, so they must be events that outlive the
// task. Params come from the builder and Args from the caller, so the two need not be the same
// types, only convertible.
template <class Request, class... Params, class Success, class Error, class... Args>
bool Jabber::Ask(xmpp::XmppReturnStatus (Request::*build)(const records::Jid&, Params...),
                 records::Jid server, Success& success, Error& error, Args... args) {
  return Post([this, build, &success, &error, server = std::move(server),
               ... args = std::move(args)](xmpp::XmppClient& client) {
    auto& request = client.Spawn<Request>();
    Relay(request.OnSuccess, success);
    Relay(request.OnRefused, ReplyRefused);
    RelayError(request.OnError, error);
    DisconnectOn(request.Timeout);
    StayBusyDuring(request);
    // Comes last, so that nothing the task raises once started can miss its subscribers.
    Launch(request, (request.*build)(server, args...));
  });
}

template <class Request, class... Params, class Success, class Error, class... Args>
bool Jabber::AskTable(xmpp::XmppReturnStatus (Request::*build)(Params...), Success& success,
                      Error& error, Args... args) {
  // With an empty id, AskTableAs leaves the request's own id alone and raises no unanswered event
  // for a failed build.
  return AskTableAs(std::string(), build, success, error, std::move(args)...);
}

// Picks the id before queueing, so it can be returned at once instead of after the worker has run.
// An empty result means that nothing was queued.
template <class Request, class... Params, class Success, class Error, class... Args>
std::string Jabber::AskTableNamed(xmpp::XmppReturnStatus (Request::*build)(Params...),
                                  Success& success, Error& error, Args... args) {
  std::string id = xmpp::NextId(Request::kKind.id_prefix);
  return AskTableAs(id, build, success, error, std::move(args)...) ? id : std::string();
}

template <class Request, class... Params, class Success, class Error, class... Args>
bool Jabber::AskTableAs(std::string id, xmpp::XmppReturnStatus (Request::*build)(Params...),
                        Success& success, Error& error, Args... args) {
  return Post([this, build, &success, &error, id = std::move(id),
               ... args = std::move(args)](xmpp::XmppClient& client) {
    auto& request = client.Spawn<Request>();
    if (!id.empty()) request.UseId(id);
    Relay(request.OnSuccess, success);
    RelayError(request.OnError, error);
    Relay(request.OnNoOutcome, OnTableRequestUnanswered);
    DisconnectOn(request.Timeout);
    StayBusyDuring(request);
    const xmpp::XmppReturnStatus built = (request.*build)(args...);
    // Never sent, so never answered.
    if (built != xmpp::XMPP_RETURN_OK && !id.empty()) OnTableRequestUnanswered.Raise(id);
    Launch(request, built);
  });
}

// Relays neither success nor error, and a time-out here does not disconnect. The task still counts
// as busy until it goes.
template <class Request, class... Params, class... Args>
bool Jabber::Tell(xmpp::XmppReturnStatus (Request::*build)(Params...), Args... args) {
  return Post([this, build, ... args = std::move(args)](xmpp::XmppClient& client) {
    auto& request = client.Spawn<Request>();
    StayBusyDuring(request);
    Launch(request, (request.*build)(args...));
  });
}

// Works on the client directly instead of posting a job. The relay is in place before Start, so
// the first event raised is passed on.
template <class Listener, class Event>
void Jabber::Listen(xmpp::XmppClient& client, Event& event) {
  auto& listener = client.Spawn<Listener>();
  Relay(listener.OnReceived, event);
  listener.Start();
}

}  // namespace session
