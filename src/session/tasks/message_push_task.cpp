/*
 * Turns incoming message stanzas into events. HandleStanza only queues a stanza; ProcessStart
 * later drains the queue through Report, which sorts each one by its type attribute and child
 * elements, then raises Message or NormalMessage or drops it. Message text passes through ChatLine
 * on the way, which bounds its length.
 */
#include "session/tasks/message_push_task.h"

#include <string>
#include <string_view>

#include "base/received_text.h"
#include "xmpp/xml/xmpp_constants.h"

namespace session {
namespace {

using xmpp::XmlElement;
using enum records::MessageReceivedType;

// What another player wrote, or a server sent about it, no longer than a chat line is shown; the
// rest of a long one is never copied.
std::string ChatLine(std::string_view text) {
  return base::ReceivedText(text, base::kLongestChatLine, "A chat message");
}

// Joins code and explanation with colons: for code 404, text "Gone" and a message body "hi",
// Report ends up with "error:404:Gone:hi".
std::string ErrorDetail(const XmlElement& error) {
  if (!error.HasAttr(xmpp::QN_CODE)) return "error";
  const XmlElement* text = error.FirstNamed(xmpp::QN_STANZA_TEXT);
  return ChatLine(error.Attr(xmpp::QN_CODE)) + ':' +
         (text ? ChatLine(text->BodyText()) + ':' : ChatLine(error.BodyText()));
}

}  // namespace

bool MessagePushTask::HandleStanza(const XmlElement& stanza) {
  if (stanza.Name() != xmpp::QN_MESSAGE) return false;
  QueueStanza(stanza);
  return true;
}

MessagePushTask::TaskState MessagePushTask::ProcessStart() {
  while (const auto stanza = NextStanza()) Report(*stanza);
  // Blocked rather than done, so the task stays alive to hear the next message.
  return STATE_BLOCKED;
}

void MessagePushTask::Report(const XmlElement& stanza) {
  const std::string& kind = stanza.Attr(xmpp::QN_TYPE);
  const XmlElement* error = kind == xmpp::STR_ERROR ? stanza.FirstNamed(xmpp::QN_ERROR) : nullptr;
  const XmlElement* body = stanza.FirstNamed(xmpp::QN_BODY);
  const XmlElement* subject = stanza.FirstNamed(xmpp::QN_SUBJECT);
  const XmlElement* delay = stanza.FirstNamed(xmpp::kQnDelayX);
  const bool from_bot = stanza.FirstNamed(xmpp::QN_BOT) != nullptr;

  MessageEventArgs message{.jid = records::Jid(stanza.Attr(xmpp::QN_FROM)),
                           .text = ChatLine(stanza.TextNamed(xmpp::QN_BODY)),
                           .delayed = delay != nullptr};
  // Needs both the error type and an error child; without the child, the stanza is judged by its
  // body like the rest.
  if (error) {
    message.text = ChatLine("error:" + ErrorDetail(*error) + message.text);
    message.type = from_bot ? BOT_ERROR : CHAT_ERROR;
  } else if (kind == "normal" && (body || subject)) {
    return NormalMessage.Raise(
        {message.jid, message.text, ChatLine(stanza.TextNamed(xmpp::QN_SUBJECT))});
  } else if (kind == "groupchat" && body) {
    message.type = subject ? SUBJECT_BODY_MESSAGE : GROUPCHAT_MESSAGE;
  } else if (kind == "groupchat" && subject) {
    message.text = ChatLine(subject->BodyText());
    message.type = SUBJECT_MESSAGE;
  } else if (!body) {
    return;
  } else if (kind == "chat" && from_bot) {
    // The bot test comes before the delay test, so a delayed bot message keeps its delayed flag
    // but gets no stamp.
    message.type = BOT_MESSAGE;
  } else if (kind == "chat" && delay) {
    // For ordinary chat, a delay element without a stamp does not count as delayed.
    message.delayed = delay->HasAttr(xmpp::kQnStamp);
    message.delay = delay->Attr(xmpp::kQnStamp);
  }
  Message.Raise(message);
}

}  // namespace session
