// The base of every task that talks over the connection. It is offered stanzas from its
// construction until it ends, and queues those it claims. Make one with Spawn on the client (see
// xmpp/base/task.h for who owns it); all of it runs on the connection's worker thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/jid.h"
#include "xmpp/base/task.h"
#include "xmpp/protocol/xmpp_types.h"
#include "xmpp/xml/xml_element.h"

namespace xmpp {

class XmppClient;

class XmppTask : public Task, public XmppStanzaHandler {
 public:
  // Throws unless `parent` is, or lies below, a client on which Connect has been called.
  explicit XmppTask(Task& parent, HandlerLevel level = HL_NONE);
  ~XmppTask() override;

  // Null once the task has ended.
  XmppClient* GetClient() const { return client_; }

  bool HandleStanza(const XmlElement&) override { return false; }
  // A task that holds a claimed stanza has not timed out, however late that came.
  bool TimedOut() const override;

  // An empty type, address or id leaves its attribute out.
  static XmlElement MakeIq(std::string_view type, const records::Jid& to, std::string_view id);
  static XmlElement MakeIqResult(const XmlElement& received);

  // A stanza id that no other task of this connection has.
  std::string TaskID;

 protected:
  // XMPP_RETURN_BADSTATE once the task or the stream has ended. During the login they queue.
  XmppReturnStatus SendStanza(const XmlElement& stanza);
  XmppReturnStatus SendStanzaError(const XmlElement& answered, XmppStanzaError code,
                                   std::string_view text);

  // Keeps a copy and wakes the task.
  virtual void QueueStanza(const XmlElement& stanza);
  // The same with the stanza's start tag alone, for a task that reads the rest of it at once: a
  // large reply is then not held twice.
  void QueueStanzaHead(const XmlElement& stanza);
  std::optional<XmlElement> NextStanza();
  // Whether a stanza was ever queued. A request that asks this declines a repeated reply.
  bool Answered() const { return answered_; }

  // Called once if a started task is aborted or ends in STATE_ERROR, without having been answered
  // or having timed out: the connection ended, or refused the send. Timeout is not raised.
  virtual void OnUnanswered() {}

  // The one check on who may answer or push. True when the stanza has no sender, or comes from the
  // game service, the player, the server (no node, in its domain or a sub-domain) or the address
  // that this task last sent to.
  bool IsTrustedSender(const XmlElement& stanza) const;

  // An iq with this id, from `expected` or a trusted sender. An empty id matches nothing.
  bool MatchResponseIqFromArbitrary(const XmlElement& stanza, const records::Jid& expected,
                                    std::string_view id) const;
  // The same, but from exactly `expected`; for the empty Jid, from nobody, the player's domain or
  // the player's bare address.
  bool MatchResponseIq(const XmlElement& stanza, const records::Jid& expected,
                       std::string_view id) const;
  // An iq from a trusted sender that has a child `name`: of any type, or of `type`.
  bool MatchPushIq(const XmlElement& stanza, QName name) const;
  bool MatchRequestIq(const XmlElement& stanza, std::string_view type, QName name) const;

  void Stop() override;

 private:
  void StopImpl();

  XmppClient* client_;
  std::vector<XmlElement> stanza_queue_;
  records::Jid addressee_;
  bool answered_ = false;
  bool timed_out_ = false;
  base::Subscription disconnected_;
};

}  // namespace xmpp
