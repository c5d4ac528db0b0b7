// The pattern of every push listener: for as long as the connection lasts, take each IQ that has a
// query in one namespace, raise an event for it and then acknowledge it. Worker thread only.
#pragma once

#include <string_view>

#include "base/signal.h"
#include "requests/reader.h"
#include "xmpp/protocol/xmpp_task.h"

namespace requests {

struct PushKind {
  static constexpr std::string_view kAnyType = "";

  std::string_view ns;
  // Odd as it is, the game server sends nearly all its pushes as results.
  std::string_view iq_type = "result";
  // An acknowledged push of the wrong type is taken and not read; any other is left alone.
  bool acknowledged = true;
};

class ListenerTask : public xmpp::XmppTask {
 public:
  bool HandleStanza(const xmpp::XmlElement& stanza) override;

 protected:
  ListenerTask(xmpp::Task& parent, const PushKind& kind);

  virtual void ReadPush(Reader query) = 0;

 private:
  TaskState ProcessStart() override;

  const PushKind kind_;
};

template <class... Payload>
class Listener : public ListenerTask {
 public:
  base::Signal<Payload...> OnReceived;

 protected:
  using ListenerTask::ListenerTask;
};

}  // namespace requests
