// Runs the tasks of one login on its worker thread, and owns them, the client, its engine and its
// socket until it is itself destroyed.
//
//   TalkThread worker;       // Declared first: it must outlive the pump.
//   XmppPump pump(worker);   // Made and destroyed on the main thread, used on the worker.
//   worker.Start();
//   ...and in a message on the worker: pump.DoLogin(settings, std::make_unique<XmppSocket>());
//
// When the worker's loop ends (Stop, or an exception) the pump shuts down there: it closes the
// connection without raising StateChange and aborts the tasks, whose OnUnanswered still runs. The
// pump's destructor stops the worker, so to retire a login: worker.Stop(), free the pump, free the
// worker.
#pragma once

#include <memory>

#include "xmpp/base/message.h"
#include "xmpp/base/task_runner.h"
#include "xmpp/protocol/xmpp_async_socket.h"
#include "xmpp/protocol/xmpp_client.h"

namespace xmpp {

class TalkThread;

class XmppPumpNotify {
 public:
  virtual ~XmppPumpNotify() = default;
  virtual void OnStateChange(XmppState state) = 0;
};

class XmppPump final : public TaskRunner, public MessageHandler, public RegistrationEvents {
 public:
  explicit XmppPump(TalkThread& worker, XmppPumpNotify* notify = nullptr);
  ~XmppPump() override;

  XmppClient& client() { return client_; }

  // `register_new` asks for an account to be made; the login is the same either way.
  void DoLogin(const XmppClientSettings& settings, std::unique_ptr<XmppAsyncSocket> socket,
               std::unique_ptr<PreXmppAuth> auth = {}, bool register_new = false);
  void DoDisconnect();
  XmppReturnStatus SendStanza(const XmlElement& stanza);

  void WakeTasks() override;
  std::int64_t CurrentTime() const override;

 private:
  void OnMessage(Message& message) override;
  void OnStateChange(XmppState state);
  void Shutdown();

  TalkThread& worker_;
  XmppPumpNotify* notify_;
  XmppClient client_{*this};
  XmppState state_ = XmppState::STATE_NONE;
  base::Subscription state_change_;
  base::Subscription worker_ending_;
};

}  // namespace xmpp
