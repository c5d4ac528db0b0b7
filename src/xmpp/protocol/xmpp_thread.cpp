#include "xmpp/protocol/xmpp_thread.h"

#include "xmpp/protocol/xmpp_socket.h"

namespace xmpp {

XmppThread::~XmppThread() {
  Stop();
  Clear(this);
}

void XmppThread::Login(const XmppClientSettings& settings, bool register_account) {
  Post(this, MSG_LOGIN, MakePayload(LoginData{register_account, settings}));
}

void XmppThread::Disconnect() { Post(this, MSG_DISCONNECT); }

void XmppThread::OnMessage(Message& message) {
  if (message.messageID == MSG_LOGIN) {
    const LoginData& login = message.Data<LoginData>();
    pump_.DoLogin(login.xcs, std::make_unique<XmppSocket>(), /*auth=*/{}, login.register_);
  } else if (message.messageID == MSG_DISCONNECT) {
    pump_.DoDisconnect();
  }
}

}  // namespace xmpp
