/*
 * Builds a message stanza and gives it to Hold, to go out once the task is started. The three
 * forms share MakeMessage; the room forms differ from the direct one by type and by an extra
 * marker element.
 */
#include "session/tasks/message_out_task.h"

#include <utility>

#include "xmpp/xml/xmpp_constants.h"

namespace session {
namespace {

using xmpp::XmlElement;

XmlElement MakeMessage(const records::Jid& to, std::string_view type, std::string_view body) {
  XmlElement message(xmpp::QN_MESSAGE);
  message.AddAttr(xmpp::QN_TO, to.Str());
  message.AddAttr(xmpp::QN_TYPE, type);
  // AddElement returns the element just added, so the text lands inside the body and not beside
  // it.
  message.AddElement(XmlElement(xmpp::QN_BODY)).AddText(body);
  return message;
}

}  // namespace

xmpp::XmppReturnStatus MessageOutTask::Send(const records::Jid& to, std::string_view body) {
  return Hold(MakeMessage(to, "chat", body));
}

xmpp::XmppReturnStatus MessageOutTask::SendGroup(const records::Jid& room, std::string_view body) {
  XmlElement message = MakeMessage(room, "groupchat", body);
  message.AddChild(xmpp::QN_JISP);
  return Hold(std::move(message));
}

xmpp::XmppReturnStatus MessageOutTask::SendBot(const records::Jid& room, std::string_view body) {
  XmlElement message = MakeMessage(room, "groupchat", body);
  message.AddElement(XmlElement(xmpp::QN_BOT));
  return Hold(std::move(message));
}

}  // namespace session
