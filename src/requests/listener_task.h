// The pattern of every push listener: for as long as the connection lasts, take each push that has
// a query in one namespace, raise an event for it and then acknowledge it. Worker thread only.
#pragma once

#include <string>
#include <string_view>

#include "base/signal.h"
#include "requests/reader.h"
#include "xmpp/protocol/xmpp_task.h"

namespace requests {

// Three rules say what a listener does with a push: whether it takes it from the connection,
// whether it reads it and raises its event, and whether it acknowledges it. Each names an IQ
// type, or any type. A push that is not taken is left to other handlers.
struct PushKind {
  static constexpr std::string_view kAnyType = "";

  std::string_view ns;
  std::string_view takes = kAnyType;
  // Odd as it is, the game server sends nearly all its pushes as results.
  std::string_view raises = "result";
  std::string_view acknowledges = kAnyType;
  // Off: nothing taken is acknowledged.
  bool acknowledged = true;
  // A push may come in any stanza, not only an IQ; each is acknowledged with an IQ result.
  bool any_stanza = false;
  // Card tables push from their own addresses, which nothing else trusts.
  bool from_tables = false;
};

class ListenerTask : public xmpp::XmppTask {
 public:
  // A push too large to read, with the listener's namespace. It is neither read nor acknowledged:
  // the connection has told the server already.
  base::Signal<std::string> OnRefused;

  bool HandleStanza(const xmpp::XmlElement& stanza) override;

 protected:
  ListenerTask(xmpp::Task& parent, const PushKind& kind);

  virtual void ReadPush(Reader query) = 0;
  // The stanza being read, for the listeners that read its sender.
  const xmpp::XmlElement& Push() const { return *push_; }

 private:
  bool IsPush(const xmpp::XmlElement& stanza) const;
  // Whether it holds a query of ours and comes from whoever may push it.
  bool IsFromPusher(const xmpp::XmlElement& stanza) const;
  bool IsOwnRefusal(const xmpp::XmlElement& stanza) const;

  TaskState ProcessStart() override;

  const PushKind kind_;
  const xmpp::XmlElement* push_ = nullptr;
};

template <class... Payload>
class Listener : public ListenerTask {
 public:
  base::Signal<Payload...> OnReceived;

 protected:
  using ListenerTask::ListenerTask;
};

}  // namespace requests
