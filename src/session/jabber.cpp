// The life of a connection. What the session sends and hears over it is in jabber_services.cpp.
#include "session/jabber.h"

#include <utility>

#include "base/log.h"
#include "xmpp/base/talk_thread.h"
#include "xmpp/protocol/xmpp_pump.h"
#include "xmpp/protocol/xmpp_socket.h"
#include "xmpp/xml/xml_element.h"
#include "xmpp/xml/xmpp_constants.h"

namespace session {
namespace {

using xmpp::TalkSocketAddress;
using xmpp::XmppError;
using xmpp::XmppState;

// What OnMessage can receive on the worker. kPollTasks keeps itself going once posted, and
// kWatchdog is posted only with a delay.
enum MessageId { kConnect, kDisconnect, kPollTasks, kWatchdog, kRunJob };

// Nothing but this poll notices a task's time-out.
constexpr int kPollIntervalMs = 5000;
// Time allowed in STATE_START; the next state change cancels it.
constexpr int kConnectLimitMs = 15000;
// Time allowed in STATE_OPENING, counted afresh from entering that state.
constexpr int kLoginLimitMs = 30000;

// Compared whole with the server's own text in OnClosed, so it must match to the letter.
constexpr std::string_view kReplacedText = "Replaced by new connection";

// Whether logging in again with the same settings could end differently.
bool IsWorthRetrying(XmppError error, bool was_open) {
  // These two rule out a retry even if the session had been open.
  if (error == XmppError::ERROR_UNAUTHORIZED || error == XmppError::ERROR_TLS) return false;
  // A socket error is retried in either case, but a stream error before the session opened is not.
  return was_open || (error != XmppError::ERROR_STREAM && error != XmppError::ERROR_VERSION);
}

}  // namespace

// address_ keeps the configured server, while last_server_ moves on with each login.
Jabber::Jabber(const xmpp::XmppClientSettings& settings)
    : MakeSocket([] { return std::make_unique<xmpp::XmppSocket>(); }),
      settings_(settings),
      address_(settings.Server),
      last_server_(settings.Server) {}

// Queued jobs refer to this object, so the worker must stop before the members go.
Jabber::~Jabber() { RetireWorker(); }

void Jabber::DoLogin() {
  RetireWorker();
  // Must follow RetireWorker, which sets two of these flags to silence the old worker.
  dologout_ = leaving_ = retiring_ = false;

  xmpp::XmppClientSettings login = settings_;
  login.Server = last_server_ = NextServer();

  worker_ = std::make_unique<xmpp::TalkThread>();
  pump_ = std::make_unique<xmpp::XmppPump>(*worker_);
  // Subscribed before the worker starts, so no state change is missed.
  pump_->client().StateChange.Subscribe(this, &Jabber::OnStateChange).Detach();
  worker_->Start();
  worker_->Post(this, kPollTasks);
  // Sent, so that nothing can overtake it. The look-up and the connect follow in later steps.
  worker_->Send(this, kConnect, xmpp::MakePayload(std::move(login)));
}

// The cached addresses take turns. With none left, the configured name is looked up afresh.
std::optional<TalkSocketAddress> Jabber::NextServer() const {
  if (!last_server_) return std::nullopt;
  const auto cached = TalkSocketAddress::next(last_server_->hostname());
  // Only the IP comes from the cache; the port carries over from the last server.
  return cached ? TalkSocketAddress(cached->ip, last_server_->port()) : address_;
}

// A real logout mutes request errors and rules out a retry. With false, both flags are cleared and
// OnClosed may still decide to retry. They are set before posting, so the close already sees them.
void Jabber::DoLogout(bool actual_logout) {
  dologout_ = leaving_ = actual_logout;
  if (worker_) worker_->Post(this, kDisconnect, xmpp::MakePayload(NewTicket()));
}

void Jabber::ClearJabber(bool reconnect) {
  RetireWorker();
  if (reconnect) DoLogin();
}

void Jabber::RetireWorker() {
  if (!worker_) return;
  // From here OnMessage and OnStateChange return at once, and request errors are held back.
  leaving_ = retiring_ = true;
  worker_->Clear(this);
  worker_->Stop();  // As its loop ends, the pump closes the connection.
  // The pump was built on the worker's thread object, so it must go first.
  pump_.reset();
  worker_.reset();
  // Set by hand, since OnStateChange ignores the close while retiring_ is set.
  state_ = XmppState::STATE_NONE;
}

// Changes both, so NextServer looks up the new host and falls back on the new address. It takes
// effect at the next login.
void Jabber::SetServer(const TalkSocketAddress& address) { address_ = last_server_ = address; }

records::Jid Jabber::getGameServer() const { return records::Jid(settings_.Host); }

std::string Jabber::GetJabberStateString() const {
  const std::scoped_lock lock(status_mutex_);
  return state_string_;
}

records::Status Jabber::GetJabberStatus() const {
  const std::scoped_lock lock(status_mutex_);
  return status_;
}

void Jabber::SetStateString(std::string text) {
  const std::scoped_lock lock(status_mutex_);
  state_string_ = std::move(text);
}

Jabber::Ticket Jabber::NewTicket() {
  ++open_tickets_;
  // The pointer is null, but its deleter still runs when the last copy goes. Copies share one
  // count: a ticket copied twice adds 1 to open_tickets_, not 3.
  return Ticket(nullptr, [this](void*) { --open_tickets_; });
}

// The task's subscribers go when it does.
void Jabber::StayBusyDuring(xmpp::Task& task) {
  // The handler does nothing; it is there to hold the ticket for as long as the task's signal
  // lives.
  task.Timeout.Subscribe([ticket = NewTicket()] {}).Detach();
}

bool Jabber::Post(Job job) {
  if (!worker_) return false;
  // The job's ticket lasts until the message is disposed of. A request takes its own ticket inside
  // the job, so the count doesn't touch zero in between.
  Job counted = [job = std::move(job), ticket = NewTicket()](xmpp::XmppClient& client) {
    job(client);
  };
  worker_->Post(this, kRunJob, xmpp::MakePayload(std::move(counted)));
  return true;
}

// Returns once the job has been handled, so it can refer to the caller's locals. Without a worker
// it does nothing.
void Jabber::RunAndWait(Job job) {
  if (worker_) worker_->Send(this, kRunJob, xmpp::MakePayload(std::move(job)));
}

void Jabber::Launch(xmpp::Task& task, xmpp::XmppReturnStatus built) {
  if (built == xmpp::XMPP_RETURN_OK) {
    task.Start();
  } else {
    task.Discard();
  }
}

void Jabber::DisconnectOn(base::Signal<>& failure) {
  failure.Subscribe(this, &Jabber::PostDisconnect).Detach();
}

// Leaves dologout_ alone: a failure just behind the player's logout must not make that a retry.
void Jabber::PostDisconnect() {
  // Posted rather than done here, since the caller may be a task in the middle of raising its
  // time-out.
  if (state_ != XmppState::STATE_CLOSED) worker_->Post(this, kDisconnect);
}

void Jabber::OnMessage(xmpp::Message& message) {
  if (retiring_) return;
  switch (message.messageID) {
    case kConnect:
      pump_->DoLogin(message.Data<xmpp::XmppClientSettings>(), MakeSocket());
      break;
    case kDisconnect:
      pump_->DoDisconnect();
      break;
    case kPollTasks:
      // Queued before the polling, so the time PollTasks takes is not added to the interval.
      worker_->PostDelayed(kPollIntervalMs, this, kPollTasks);
      pump_->PollTasks();
      break;
    case kWatchdog:
      PostDisconnect();
      break;
    case kRunJob:
      // Also once the connection has closed: a request's send is then refused, and it fails like
      // those that the close cut off. Only a client that never connected has nothing to build on.
      if (pump_->client().GetState() != XmppState::STATE_NONE) message.Data<Job>()(pump_->client());
      break;
  }
}

void Jabber::OnStateChange(XmppState state) {
  if (retiring_) return;
  // The previous state is fetched in the same step, as OnClosed needs to know whether the session
  // had been open.
  const XmppState previous = state_.exchange(state);
  // Any change ends the old limit: a login that reaches STATE_OPENING after 14 s is not cut off at
  // 15 s but gets a new 30 s.
  worker_->Clear(this, kWatchdog);
  switch (state) {
    case XmppState::STATE_NONE:
      break;
    case XmppState::STATE_START:
      OnPreparing("Connecting...", kConnectLimitMs);
      break;
    case XmppState::STATE_OPENING:
      OnPreparing("Logging In...", kLoginLimitMs);
      break;
    case XmppState::STATE_OPEN:
      OnOpen();
      break;
    case XmppState::STATE_CLOSED:
      // A repeated STATE_CLOSED is ignored, so LoggedOut is raised once per close.
      if (previous != state) OnClosed(previous);
      break;
  }
}

void Jabber::OnPreparing(std::string text, int limit_ms) {
  SetStateString(std::move(text));
  worker_->PostDelayed(limit_ms, this, kWatchdog);
  StateChange.Raise();
}

void Jabber::OnOpen() {
  xmpp::XmppClient& client = pump_->client();
  SetStateString("Logged In...");
  // Listeners come before presence, so they are ready for whatever presence sets off.
  InitListeners(client);
  InitPresence(client);
  StateChange.Raise();
  LoggedIn.Raise(client.jid());
}

void Jabber::OnClosed(XmppState previous) {
  const xmpp::XmppClient& client = pump_->client();
  LoggedOutEventArgs close;
  close.error = client.GetError(&close.subcode);
  const std::string reason = strerror(close.error, client.GetStreamError());
  if (close.error == XmppError::ERROR_UNAUTHORIZED) base::LogError("Not Authorized inside Jabber");

  bool retry = false;
  if (!dologout_) {
    // The error code alone doesn't tell a replaced connection from other stream errors, so the
    // text decides. Retrying would push out the newer connection in turn.
    const bool replaced = close.error == XmppError::ERROR_STREAM && reason == kReplacedText;
    if (replaced) close.subcode = LoggedOutEventArgs::kReplacedByNewConnection;
    retry = !replaced && IsWorthRetrying(close.error, previous == XmppState::STATE_OPEN);
    if (!retry) dologout_ = true;
  }
  // Taken from leaving_, because dologout_ may just have been set above for a close the player
  // didn't ask for.
  close.player_logged_out = leaving_;
  if (retry) {
    const auto& server = client.Settings().Server;
    // Drops the address that failed, so the next login takes another. With two cached, the first
    // failure leaves one and the maintenance check stays off; the second leaves none and turns it
    // on.
    if (server && server->ip()) TalkSocketAddress::RemoveCachedHost("", server->ip());
    close.checkMaintainance = TalkSocketAddress::DnsCacheSize() == 0;
  }

  {
    // The lock ends before the events are raised, because a handler may call the getters, which
    // take it too.
    const std::scoped_lock lock(status_mutex_);
    state_string_ = retry ? "Logged Out...(will retry)" : "Logged Out...";
    status_.Available = false;
  }
  StateChange.Raise();
  LoggedOut.Raise(close);
}

std::string Jabber::strerror(XmppError error, const xmpp::XmlElement* stream_error) {
  using enum XmppError;
  switch (error) {
    case ERROR_NONE:
      return "";
    case ERROR_XML:
      return "Malformed XML or encoding error";
    case ERROR_STREAM: {
      // The server's own words are returned when there are any, and OnClosed relies on that. A
      // null element or one without text gives the general message.
      const auto* text = stream_error ? stream_error->FirstNamed(xmpp::QN_XSTREAM_TEXT) : nullptr;
      return text ? text->BodyText() : "XMPP stream error";
    }
    case ERROR_VERSION:
      return "XMPP version error";
    case ERROR_UNAUTHORIZED:
      return "User is not authorized (Check your username and password)";
    case ERROR_TLS:
      return "TLS could not be negotiated";
    case ERROR_AUTH:
      return "Authentication could not be negotiated";
    case ERROR_BIND:
      return "Resource or session binding could not be negotiated";
    case ERROR_CONNECTION_CLOSED:
      return "Connection closed by output handler.";
    case ERROR_DOCUMENT_CLOSED:
      return "Closed by </stream:stream>";
    case ERROR_SOCKET:
      return "Socket error";
    case ERROR_REGISTERATION_CONFLICT:
      return "This username is already in use please try another username";
    default:
      return "Unknown error";
  }
}

}  // namespace session
