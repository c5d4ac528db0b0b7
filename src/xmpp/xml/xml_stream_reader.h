// Tokenizes one stream on a "Parser Thread" of its own, and hands the tokens to its handler in
// later messages on the TalkThread that made it, which must outlive it. The parser thread's queue
// is the pipe that the bytes wait in.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "xmpp/base/talk_thread.h"
#include "xmpp/xml/xml_tokenizer.h"

namespace xmpp {

class XmlStreamReader final : private MessageHandler {
 public:
  // `largest_stanza` is the tokenizer's.
  XmlStreamReader(XmlTokenHandler& handler, std::size_t largest_stanza);
  // Ends the thread; what it has read and not yet delivered reaches nobody.
  ~XmlStreamReader() override;

  void Parse(std::string_view bytes);
  // Calls `done` once everything given to Parse so far has been delivered, and before anything
  // given later.
  void WhenDrained(std::function<void()> done);

 private:
  // The first two go to the parser thread, and each comes back as one of the others.
  enum MessageId { MSG_BYTES, MSG_DRAIN, MSG_TOKENS, MSG_DRAINED };

  void OnMessage(Message& message) override;
  void Read(std::string_view bytes);

  XmlTokenHandler& handler_;
  TalkThread& xmpp_thread_;
  XmlTokenizer tokenizer_;
  // The bytes of several messages, read at once; kept for its memory.
  std::string gathered_;
  TalkThread parser_thread_{"Parser Thread"};
};

}  // namespace xmpp
