// A worker thread that owns a pump, and logs in or out when asked from any thread. Nothing in the
// game makes one: the session runs its own worker.
#pragma once

#include "xmpp/base/talk_thread.h"
#include "xmpp/protocol/xmpp_client_settings.h"
#include "xmpp/protocol/xmpp_pump.h"

namespace xmpp {

// What a login message carries.
struct LoginData {
  bool register_ = false;
  XmppClientSettings xcs;
};

class XmppThread final : public TalkThread, public XmppPumpNotify, private MessageHandler {
 public:
  static constexpr int MSG_LOGIN = 1;
  static constexpr int MSG_DISCONNECT = 2;

  XmppThread() = default;
  // Stops the loop before the pump goes.
  ~XmppThread() override;

  bool ProcessMessages(int loop_ms) override { return TalkThread::ProcessMessages(loop_ms); }
  // Over plain TCP, to the settings' server.
  void Login(const XmppClientSettings& settings, bool register_account);
  void Disconnect();
  XmppPump& pump() { return pump_; }

  void OnStateChange(XmppState) override {}

 private:
  void OnMessage(Message& message) override;

  XmppPump pump_{*this, this};
};

}  // namespace xmpp
