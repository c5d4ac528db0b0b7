/*
 * Passes bytes to a tokenizer, directly or through a stream reader, and gets the tokens back
 * through its private On... methods. Those keep a namespace scope for each open element and pass
 * the events on to the handler. Once failed_ is set, further bytes and tokens are ignored until
 * Reset.
 */
#include "xmpp/xml/xml_parser.h"

#include <utility>

#include "base/log.h"
#include "xmpp/xml/xml_stream_reader.h"

namespace xmpp {

XmlParser::XmlParser(XmlParseHandler& handler, XmlDelivery delivery, std::size_t largest_stanza)
    : handler_(handler), delivery_(delivery), largest_stanza_(largest_stanza) {}

XmlParser::~XmlParser() = default;

bool XmlParser::Parse(std::string_view bytes) {
  if (failed_) return false;
  XmlTokenHandler& receiver = *this;
  if (delivery_ == XmlDelivery::kInline) {
    if (!tokenizer_) tokenizer_ = std::make_unique<XmlTokenizer>(largest_stanza_);
    tokenizer_->Feed(bytes).Replay(receiver);
  } else {
    if (!stream_reader_) {
      stream_reader_ = std::make_unique<XmlStreamReader>(receiver, largest_stanza_);
    }
    stream_reader_->Parse(bytes);
  }
  // With kPosted the events of these bytes are still to come, so true doesn't yet mean that they
  // were well formed.
  return !failed_;
}

void XmlParser::WhenDrained(std::function<void()> done) {
  if (stream_reader_) {
    stream_reader_->WhenDrained(std::move(done));
  } else {
    done();
  }
}

void XmlParser::Reset() {
  tokenizer_.reset();
  stream_reader_.reset();
  scopes_.Reset();
  failed_ = false;
  depth_ = 0;
}

QName XmlParser::ResolveQName(std::string_view qname, bool is_attr) const {
  const auto colon = qname.find(':');
  // A default namespace applies to elements but not to attributes. The lookup of "" is not
  // checked, so scopes_ must have an answer for it even when nothing is declared.
  if (colon == qname.npos) return {is_attr ? STR_EMPTY : *scopes_.NsForPrefix(""), qname};
  const std::string_view local = qname.substr(colon + 1);
  const auto ns = scopes_.NsForPrefix(qname.substr(0, colon));
  // An unbound prefix, ":a" and "a:" all give QN_EMPTY. The split is at the first colon, so
  // "a:b:c" has the local name "b:c".
  return ns && colon > 0 && !local.empty() ? QName(*ns, local) : QN_EMPTY;
}

void XmlParser::RaiseError(XML_Error error) {
  // The flag is set before the call, so an error raised again from inside Error isn't reported
  // twice.
  if (!std::exchange(failed_, true)) handler_.Error(*this, error);
}

void XmlParser::OnStartElement(std::string_view name, std::span<const XmlRawAttr> atts) {
  constexpr std::string_view kPrefixDeclaration = "xmlns:";
  if (failed_) return;
  ++depth_;
  // Pushed even without declarations, to match the PopFrame of the end tag. The declarations must
  // be in before StartElement, as the element's own prefix may be among them.
  scopes_.PushFrame();
  for (const XmlRawAttr& attr : atts) {
    if (attr.name == STR_XMLNS) {
      scopes_.AddXmlns("", attr.value);
    } else if (attr.name.starts_with(kPrefixDeclaration)) {
      // Only the default namespace may be declared empty; a prefix may not.
      if (attr.value.empty()) return RaiseError(XML_Error::XML_ERROR_SYNTAX);
      scopes_.AddXmlns(attr.name.substr(kPrefixDeclaration.size()), attr.value);
    }
  }
  handler_.StartElement(*this, name, atts);
}

void XmlParser::OnEndElement(std::string_view name) {
  if (failed_) return;
  --depth_;
  scopes_.PopFrame();
  handler_.EndElement(*this, name);
}

void XmlParser::OnCharacterData(std::string_view text) {
  if (!failed_) handler_.CharacterData(*this, text);
}

void XmlParser::OnRefused(std::string_view reason) {
  if (failed_) return;
  // If the handler accepts, the stream goes on at depth 1: from depth 4, three scopes are dropped.
  if (!handler_.Refused(*this, reason)) return OnMalformed(reason);
  // The elements left open inside the stream's own will never end.
  for (; depth_ > 1; --depth_) scopes_.PopFrame();
}

void XmlParser::OnMalformed(std::string_view reason) {
  base::LogWarning("error occured: {}", reason);
  RaiseError(XML_Error::XML_ERROR_SYNTAX);
}

}  // namespace xmpp
