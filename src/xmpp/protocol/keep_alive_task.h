// The keep-alive cycle. It alternates two phases, each of which begins with a ping: the first waits
// for its reply and raises Error when none comes in time; the second ignores its own reply and is
// only a pause. Any reply counts, an error included. A subclass names the ping's query, its ids and
// how long each phase lasts.
#pragma once

#include <string>

#include "base/signal.h"
#include "xmpp/protocol/xmpp_task.h"

namespace xmpp {

class KeepAliveTask : public XmppTask {
 public:
  KeepAliveTask(Task& parent, QName query) : XmppTask(parent, HL_SINGLE), query_(query) {}

  bool HandleStanza(const XmlElement& stanza) override;

  // A reply that was waited for did not come.
  base::Signal<> Error;

 protected:
  // An iq "get" without an address, holding the empty query.
  XmlElement MakePing(std::string_view id) const;

  virtual std::string NextPingId() = 0;
  virtual int ReplySeconds() const = 0;
  virtual int PauseSeconds() const = 0;
  // True ends the task, without an error, when the present phase does.
  virtual bool Ending() const { return false; }

 private:
  TaskState ProcessStart() override;
  TaskState ProcessResponse() override;
  TaskState OnTimeout() override;

  QName query_;
  std::string last_id_;
  bool awaiting_reply_ = false;
};

}  // namespace xmpp
