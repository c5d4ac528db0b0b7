// The protocol core of one client stream: it logs in, prints outgoing stanzas, routes incoming ones
// to their handlers and remembers why the stream ended. It owns no socket, is never reused, and
// runs on one TalkThread.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/jid.h"
#include "xmpp/protocol/sasl_handler.h"
#include "xmpp/protocol/xmpp_login_task.h"
#include "xmpp/protocol/xmpp_types.h"
#include "xmpp/xml/xmpp_stanza_parser.h"

namespace xmpp {

class XmppOutputHandler {
 public:
  virtual ~XmppOutputHandler() = default;
  virtual void WriteOutput(std::string_view bytes) = 0;
  virtual void StartTls(std::string_view domain) = 0;
  virtual void CloseConnection() = 0;
};

class XmppSessionHandler {
 public:
  virtual ~XmppSessionHandler() = default;
  virtual void OnStateChange(XmppState state) = 0;
};

// Names one request of SendIq.
using XmppIqCookie = int;

class XmppIqHandler {
 public:
  virtual ~XmppIqHandler() = default;
  virtual void IqResponse(XmppIqCookie cookie, const XmlElement& stanza) = 0;
};

class XmppEngine final : public RegistrationEvents, private XmppStanzaParseHandler {
 public:
  // A stanza that passes this is dropped before it is read whole; during the login it ends the
  // stream as malformed XML, since the login cannot go on without it. The largest replies of the
  // local server are a guest's picture at the most that an upload holds (1.05 MB) and a page of
  // 200 community levels whose texts are as long as it lets them be (1.24 MB); levels as the
  // editor makes them fill such a page with 67 kB.
  static constexpr std::size_t kLargestStanza = 8 * 1024 * 1024;

  XmppEngine();

  // These answer XMPP_RETURN_BADSTATE after Connect. The handlers must outlive the engine.
  XmppReturnStatus SetOutputHandler(XmppOutputHandler* handler);
  XmppReturnStatus SetSessionHandler(XmppSessionHandler* handler);
  XmppReturnStatus SetSaslHandler(std::unique_ptr<SaslHandler> handler);
  XmppReturnStatus SetUser(const records::Jid& jid);
  XmppReturnStatus SetRequestedResource(std::string resource);
  XmppReturnStatus SetUseTls(bool use_tls);
  // A host name, when given, is the one that the stream header is addressed to.
  XmppReturnStatus SetTlsServer(std::string hostname, std::string domain);
  void SetLanguage(std::string_view lang) { lang_ = lang; }

  const records::Jid& GetUser() const { return user_jid_; }
  const std::string& GetRequestedResource() const { return requested_resource_; }
  bool GetUseTls() const { return tls_needed_; }

  // Begins the login.
  XmppReturnStatus Connect();
  // The bytes are parsed on another thread, and their stanzas routed in later messages.
  XmppReturnStatus HandleInput(std::string_view bytes);
  // Calls `done` once the stanzas of every byte given so far have been routed.
  void WhenInputParsed(std::function<void()> done) { stanza_parser_.WhenDrained(std::move(done)); }
  // The connection has ended, with this errno value or 0. The first closes the stream now; the
  // second after every byte already received has been routed, as a peer's last words must be.
  XmppReturnStatus ConnectionClosed(int socket_error);
  void ConnectionClosedByPeer(int socket_error);
  // Closes without an error, after writing the stream's end tag if it is open.
  XmppReturnStatus Disconnect();

  XmppState GetState() const { return state_; }
  bool IsEncrypted() const { return encrypted_; }
  bool HasError() const { return error_code_ != XmppError::ERROR_NONE; }
  // The first cause of the close.
  XmppError GetError(int* subcode = nullptr) const;
  const XmlElement* GetStreamError() const { return stream_error_ ? &*stream_error_ : nullptr; }
  const records::Jid& FullJid() const { return bound_jid_; }
  std::string NextId() { return std::to_string(next_id_++); }

  XmppReturnStatus AddStanzaHandler(XmppStanzaHandler& handler, HandlerLevel level);
  XmppReturnStatus RemoveStanzaHandler(XmppStanzaHandler& handler);

  // During the login stanzas are queued, and raw text is refused.
  XmppReturnStatus SendStanza(const XmlElement& stanza);
  XmppReturnStatus SendRaw(std::string_view text);
  XmppReturnStatus SendStanzaError(const XmlElement& answered, XmppStanzaError code,
                                   std::string_view text);
  // Sends a "get" or "set" and gives `handler` the reply of its addressee.
  XmppReturnStatus SendIq(const XmlElement& iq, XmppIqHandler& handler,
                          XmppIqCookie* cookie = nullptr);
  XmppReturnStatus RemoveIqHandler(XmppIqCookie cookie, XmppIqHandler** handler = nullptr);

  // For a login: a write that passes the queue, the choice of a mechanism, and the turn to TLS.
  XmppReturnStatus SendStanzaLoginTask(const XmlElement& stanza);
  std::string ChooseBestSaslMechanism(const std::vector<std::string>& mechanisms, bool encrypted);
  void StartTls(std::string_view domain);

 private:
  friend class XmppLoginTask;

  struct XmppIqEntry {
    XmppIqCookie cookie;
    std::string id;
    std::string to;
    XmppIqHandler* handler;
  };

  void StartStream(const XmlElement& header) override;
  void Stanza(const XmlElement& stanza) override;
  void EndStream() override;
  void XmlError() override;
  bool Refused(const XmlElement& opening, std::string_view reason) override;

  XmppReturnStatus SetBeforeConnect(auto& field, auto value);
  XmppReturnStatus WhileNotClosed(auto work);
  void Exit(XmppState state_at_entry);
  void Route(const XmlElement& stanza);
  bool HandleIqResponse(const XmlElement& stanza);
  bool Offer(const XmlElement& stanza, HandlerLevel level);

  void InternalSendStart(std::string_view to);
  void InternalSendStanza(const XmlElement& stanza);
  std::unique_ptr<SaslMechanism> GetSaslMechanism(std::string_view name);
  void SignalBound(const records::Jid& jid);
  void SignalError(XmppError error, int subcode = 0);

  XmppOutputHandler* output_handler_ = nullptr;
  XmppSessionHandler* session_handler_ = nullptr;
  std::unique_ptr<SaslHandler> sasl_handler_;
  records::Jid user_jid_;
  std::string requested_resource_;
  std::string lang_;
  bool tls_needed_ = true;
  std::string tls_server_hostname_;
  std::string tls_server_domain_;

  XmppState state_ = XmppState::STATE_START;
  XmppLoginTask login_task_{*this};
  records::Jid bound_jid_;
  bool encrypted_ = false;
  XmppError error_code_ = XmppError::ERROR_NONE;
  int subcode_ = 0;
  std::optional<XmlElement> stream_error_;

  int engine_entered_ = 0;
  int next_id_ = 0;
  XmppIqCookie next_cookie_ = 0;
  std::array<std::vector<XmppStanzaHandler*>, HL_COUNT> stanza_handlers_;
  std::vector<XmppIqEntry> iq_entries_;
  std::string output_;
  XmppStanzaParser stanza_parser_{*this, XmlDelivery::kPosted, kLargestStanza};
};

}  // namespace xmpp
