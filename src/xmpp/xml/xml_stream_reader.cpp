#include "xmpp/xml/xml_stream_reader.h"

namespace xmpp {

XmlStreamReader::XmlStreamReader(XmlTokenHandler& handler)
    : handler_(handler), xmpp_thread_(TalkThread::RequireCurrent()) {
  parser_thread_.Start();
}

XmlStreamReader::~XmlStreamReader() {
  parser_thread_.Clear(this);
  parser_thread_.Stop();
  xmpp_thread_.Clear(this);
}

void XmlStreamReader::Parse(std::string_view bytes) {
  parser_thread_.Post(this, MSG_BYTES, MakePayload(std::string(bytes)));
}

void XmlStreamReader::WhenDrained(std::function<void()> done) {
  parser_thread_.Post(this, MSG_DRAIN, MakePayload(std::move(done)));
}

void XmlStreamReader::OnMessage(Message& message) {
  switch (message.messageID) {
    case MSG_BYTES:
      if (XmlTokens tokens = tokenizer_.Feed(message.Data<std::string>()); !tokens.empty()) {
        xmpp_thread_.Post(this, MSG_TOKENS, MakePayload(std::move(tokens)));
      }
      break;
    case MSG_DRAIN:
      xmpp_thread_.Post(this, MSG_DRAINED, std::move(message.pdata));
      break;
    case MSG_TOKENS:
      message.Data<XmlTokens>().Replay(handler_);
      break;
    case MSG_DRAINED:
      message.Data<std::function<void()>>()();
      break;
  }
}

}  // namespace xmpp
