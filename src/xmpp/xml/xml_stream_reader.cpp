#include "xmpp/xml/xml_stream_reader.h"

namespace xmpp {
namespace {

// The most bytes that the parser thread gathers from its queue before it reads them, so that the
// xmpp thread can build stanzas while the rest is read.
constexpr std::size_t kLargestRead = 64 * 1024;
// A burst may leave the buffer larger than this, which is then given back.
constexpr std::size_t kLargestKept = 4 * kLargestRead;

}  // namespace

XmlStreamReader::XmlStreamReader(XmlTokenHandler& handler, std::size_t largest_stanza)
    : handler_(handler), xmpp_thread_(TalkThread::RequireCurrent()), tokenizer_(largest_stanza) {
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
      Read(message.Data<std::string>());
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

// The bytes that came meanwhile are read along with these, so that a parser thread that has
// fallen behind hands their tokens over at once: a wake-up of the xmpp thread costs as much as
// reading a few kilobytes.
void XmlStreamReader::Read(std::string_view bytes) {
  for (const Message* next; bytes.size() < kLargestRead && (next = parser_thread_.Peek()) &&
                            next->phandler == this && next->messageID == MSG_BYTES;) {
    Message following;
    parser_thread_.Get(following, 0);
    if (bytes.data() != gathered_.data()) gathered_.assign(bytes);
    gathered_ += following.Data<std::string>();
    bytes = gathered_;
  }
  if (XmlTokens tokens = tokenizer_.Feed(bytes); !tokens.empty()) {
    xmpp_thread_.Post(this, MSG_TOKENS, MakePayload(std::move(tokens)));
  }
  gathered_.clear();
  // Assigning an empty string would keep the memory.
  if (gathered_.capacity() > kLargestKept) gathered_.shrink_to_fit();
}

}  // namespace xmpp
