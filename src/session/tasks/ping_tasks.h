// Finding out whether the server is still there. Any reply counts, an error included.
#pragma once

#include <string>

#include "base/signal.h"
#include "xmpp/protocol/keep_alive_task.h"
#include "xmpp/protocol/xmpp_task.h"

namespace session {

// The session's keep-alive, in the relay namespace. Call Send, then start it.
class PeriodicPingOutTask : public xmpp::KeepAliveTask {
 public:
  explicit PeriodicPingOutTask(xmpp::Task& parent);

  xmpp::XmppReturnStatus Send();
  // Ends the task, without an error, when the present phase does.
  void Suspend() { suspended_ = true; }
  // Gives the server three minutes for each reply from now on, or the usual 30 s again.
  void changeTimeout(bool patient) { patient_ = patient; }

 private:
  std::string NextPingId() override;
  int ReplySeconds() const override;
  int PauseSeconds() const override;
  bool Ending() const override { return suspended_; }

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
