// The task that owns one connection: its socket and its stream engine. Requests and listeners are
// its children, and end when it does. It serves one login, on that login's worker thread.
//
// The pump keeps the client, and so its error and stream error, after the task has finished.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "records/jid.h"
#include "xmpp/base/task.h"
#include "xmpp/protocol/pre_xmpp_auth.h"
#include "xmpp/protocol/registration_events.h"
#include "xmpp/protocol/xmpp_client_settings.h"
#include "xmpp/protocol/xmpp_types.h"

namespace xmpp {

class XmppAsyncSocket;
class XmppEngine;

class XmppClient final : public Task, public RegistrationEvents {
 public:
  static constexpr int XMPP_CLIENT_TASK_CODE = 913055303;
  static constexpr TaskState STATE_PRE_XMPP_LOGIN = STATE_NEXT;
  static constexpr TaskState STATE_START_XMPP_LOGIN{STATE_NEXT + 1};

  explicit XmppClient(Task& parent);
  ~XmppClient() override;

  // Prepares the login, which begins when the task is started. The login writes the same element
  // whether or not it asks for a new account.
  XmppReturnStatus Connect(const XmppClientSettings& settings, std::string_view lang,
                           std::unique_ptr<XmppAsyncSocket> socket,
                           std::unique_ptr<PreXmppAuth> pre_auth = {}, bool in_reg = false);
  // Closes the socket first, so an open stream ends with ERROR_CONNECTION_CLOSED.
  XmppReturnStatus Disconnect();

  // These throw before Connect.
  XmppEngine& Engine() const;
  XmppReturnStatus SendStanza(const XmlElement& stanza);
  XmppReturnStatus SendStanzaError(const XmlElement& answered, XmppStanzaError code,
                                   std::string_view text);
  XmppReturnStatus SendRaw(std::string_view text);
  // The full address granted at login; empty until then.
  const records::Jid& jid() const;
  std::string NextId();
  void AddXmppTask(XmppStanzaHandler& task, HandlerLevel level);
  void RemoveXmppTask(XmppStanzaHandler& task);

  // The connection's state; Task::GetState is that of the task.
  XmppState GetState() const;
  // The sub-code of ERROR_SOCKET is an errno value.
  XmppError GetError(int* subcode = nullptr) const;
  // The server's stream error element, or null.
  const XmlElement* GetStreamError() const;
  // The settings in use, without the password. Server has the IP that the connect went to.
  const XmppClientSettings& Settings() const { return settings_; }
  const CaptchaChallenge& GetCapchaChallenge() const { return captcha_challenge_; }
  const std::string& GetAuthCookie() const { return settings_.AuthCookie; }

  // Whether `sender` is the game service, the player, or has no node and lies in a trusted domain.
  bool IsTrusted(const records::Jid& sender) const;
  // Whether `sender` is a card table, or the table service itself.
  bool IsTable(const records::Jid& sender) const;

  using Task::GetParent;
  Task* GetParent(int code) override;

  // Overwrites every character with "x".
  static void FogetPassword(std::string& password);

  // STATE_START, STATE_OPENING, STATE_OPEN; and STATE_CLOSED, once, from any of them.
  base::Signal<XmppState> StateChange;
  // The raw bytes. LogOutput carries the credentials: never write it to a log.
  base::Signal<std::string_view> LogInput;
  base::Signal<std::string_view> LogOutput;
  // Raising it fails every XmppTask. A close does not: it aborts them.
  base::Signal<> Disconnected;

 private:
  class EngineLink;

  TaskState Process(TaskState state) override;
  TaskState ProcessStart() override;
  TaskState ProcessCookieLogin();
  TaskState ProcessStartXmppLogin();
  TaskState ProcessResponse() override;
  void Destructor() override;

  TaskState FailBeforeLogin(XmppError error, int subcode);
  void OnStateChange(XmppState state);
  void EnsureClosed();
  void OnSocketRead();
  void PauseInput();
  void OnSocketClosed();

  XmppClientSettings settings_;
  std::unique_ptr<EngineLink> link_;
  std::unique_ptr<XmppAsyncSocket> socket_;
  std::unique_ptr<XmppEngine> engine_;
  std::unique_ptr<PreXmppAuth> pre_auth_;
  CaptchaChallenge captcha_challenge_;
  XmppError pre_engine_error_ = XmppError::ERROR_NONE;
  int pre_engine_subcode_ = 0;
  bool disconnecting_ = false;
  // Bytes handed to the engine that its parser may not have read yet.
  std::size_t unparsed_ = 0;
  bool input_paused_ = false;
  bool closed_while_paused_ = false;
  bool signal_closed_ = false;
  bool delivering_signal_ = false;
  base::Subscriptions subscriptions_;
};

}  // namespace xmpp
