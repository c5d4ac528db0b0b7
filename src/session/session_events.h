// The payloads of the session's own events.
#pragma once

#include <string>

#include "records/chat.h"
#include "records/jid.h"
#include "xmpp/protocol/xmpp_types.h"

namespace session {

struct LoggedOutEventArgs {
  // The subcode when the same account has logged in somewhere else.
  static constexpr int kReplacedByNewConnection = 100;

  xmpp::XmppError error = xmpp::XmppError::ERROR_NONE;
  int subcode = 0;
  // The close is to be retried, but every known address of the server has now failed.
  bool checkMaintainance = false;
  // The player had logged out. This still holds when a later login has reset the do-logout flag
  // by the time the close is heard.
  bool player_logged_out = false;
};

struct MessageEventArgs {
  records::Jid jid;  // The sender.
  std::string text;
  records::MessageReceivedType type = records::MessageReceivedType::CHAT_MESSAGE;
  bool delayed = false;  // The server held it until the player came online.
  std::string delay;     // When it was first sent, if that is known.
};

struct NormalMessageEventArgs {
  records::Jid jid;
  std::string bodytext;
  std::string subjectText;
};

}  // namespace session
