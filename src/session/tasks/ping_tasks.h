// Finding out whether the server is still there. Any reply counts, an error included.
#pragma once

#include <string>

#include "base/signal.h"
#include "xmpp/protocol/xmpp_task.h"

namespace session {

// The keep-alive. It alternates two phases, each of which begins with a ping: the first waits for
// its reply and the second, which ignores its own, is only a pause. Call Send, then start it.
class PeriodicPingOutTask : public xmpp::XmppTask {
 public:
  explicit PeriodicPingOutTask(xmpp::Task& parent) : XmppTask(parent, xmpp::HL_SINGLE) {}

  xmpp::XmppReturnStatus Send();
  // Ends the task, without an error, when the present phase does.
  void Suspend() { suspended_ = true; }
  // Gives the server three minutes for each reply from now on, or the usual 30 s again.
  void changeTimeout(bool patient) { patient_ = patient; }

  bool HandleStanza(const xmpp::XmlElement& stanza) override;

  // A reply that was waited for did not come.
  base::Signal<> Error;

 private:
  TaskState ProcessStart() override;
  TaskState ProcessResponse() override;
  TaskState OnTimeout() override;

  std::string last_id_;
  bool awaiting_reply_ = false;
  bool suspended_ = false;
  bool patient_ = false;
};

// One ping. Call Send, then start it.
class PingOutTask : public xmpp::XmppTask {
 public:
  explicit PingOutTask(xmpp::Task& parent);

  xmpp::XmppReturnStatus Send() const;

  bool HandleStanza(const xmpp::XmlElement& stanza) override;

  // No reply came in time.
  base::Signal<> Error;

 private:
  TaskState ProcessStart() override;
  TaskState ProcessResponse() override;
  TaskState OnTimeout() override;
};

}  // namespace session
