// The messenger's keep-alive, in its own namespace: a watched ping answered within 15 s, then a
// plain one and a 30 s pause. Start it; watch Error, not Timeout, for a lost connection.
#pragma once

#include <optional>
#include <string>

#include "xmpp/protocol/keep_alive_task.h"

namespace xmpp {

class EmptyStringTask : public KeepAliveTask {
 public:
  static constexpr std::string_view kNamespace = "vonsk:ping";

  explicit EmptyStringTask(Task& parent);

  // Builds a ping with the next id, which the task itself never sends; XMPP_RETURN_BADSTATE once
  // started.
  XmppReturnStatus SendEmptyString();
  const std::optional<XmlElement>& stanza() const { return stanza_; }

 private:
  std::string NextPingId() override;
  int ReplySeconds() const override;
  int PauseSeconds() const override;

  std::optional<XmlElement> stanza_;
};

}  // namespace xmpp
