/*
 * Ties a client and its tasks to a worker thread: WakeTasks posts a message, and OnMessage runs
 * the tasks when it arrives. State changes pass through state_, which filters out repeats before
 * the notify object hears them.
 */
#include "xmpp/protocol/xmpp_pump.h"

#include <utility>

#include "base/clock.h"
#include "xmpp/base/talk_thread.h"

namespace xmpp {

// The client is declared before the subscriptions, so it exists when they are made and outlives
// them.
XmppPump::XmppPump(TalkThread& worker, XmppPumpNotify* notify)
    : worker_(worker),
      notify_(notify),
      state_change_(client_.StateChange.Subscribe(this, &XmppPump::OnStateChange)),
      worker_ending_(worker.Ending.Subscribe(this, &XmppPump::Shutdown)) {
  RelayRegistrationOf(client_);
}

XmppPump::~XmppPump() {
  worker_.Stop();
  // For a worker that never ran its loop. The tasks must go before the client they point at.
  Shutdown();
  worker_.Clear(this);
}

void XmppPump::DoLogin(const XmppClientSettings& settings, std::unique_ptr<XmppAsyncSocket> socket,
                       std::unique_ptr<PreXmppAuth> auth, bool register_new) {
  OnStateChange(XmppState::STATE_START);
  if (client_.IsDone()) return;
  client_.Connect(settings, /*lang=*/"", std::move(socket), std::move(auth), register_new);
  client_.Start();
}

void XmppPump::DoDisconnect() {
  if (!client_.IsDone()) client_.Disconnect();
  // Reports the close even if the client raised nothing; if it did, the repeat is filtered.
  OnStateChange(XmppState::STATE_CLOSED);
}

XmppReturnStatus XmppPump::SendStanza(const XmlElement& stanza) {
  return client_.IsDone() ? XMPP_RETURN_BADSTATE : client_.SendStanza(stanza);
}

void XmppPump::WakeTasks() { worker_.Post(this); }

std::int64_t XmppPump::CurrentTime() const { return base::Monotonic().count(); }

void XmppPump::OnMessage(Message&) { RunTasks(); }

void XmppPump::OnStateChange(XmppState state) {
  if (std::exchange(state_, state) != state && notify_) notify_->OnStateChange(state);
}

void XmppPump::Shutdown() {
  // Cleared before Disconnect, which would otherwise raise the change. Running Shutdown twice must
  // stay possible, as the destructor repeats it.
  client_.StateChange.Clear();
  client_.Disconnect();
  EndAllTasks();
}

}  // namespace xmpp
