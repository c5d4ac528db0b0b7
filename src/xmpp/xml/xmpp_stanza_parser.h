// Cuts an XMPP stream into its header, its stanzas and its end.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "xmpp/xml/xml_builder.h"
#include "xmpp/xml/xml_parser.h"
#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {

// What a client stream's header declares, and so the context that its stanzas are printed in.
inline constexpr XmlnsBinding XMPP_CLIENT_NAMESPACES[] = {{str_stream, ns_stream}, {"", ns_client}};

// An element lives only for the call that shows it.
class XmppStanzaParseHandler {
 public:
  virtual ~XmppStanzaParseHandler() = default;
  virtual void StartStream(const XmlElement& header) = 0;
  virtual void Stanza(const XmlElement& stanza) = 0;
  virtual void EndStream() = 0;
  virtual void XmlError() = 0;
  // A stanza grew too large, and was dropped: `opening` is its start tag, with the start tag of
  // its first child, if that had come, inside it and empty. True to read on
  // after it; false, unless overridden, which ends the stream as an XML error.
  virtual bool Refused(const XmlElement& /*opening*/, std::string_view /*reason*/) { return false; }
};

class XmppStanzaParser final : private XmlParseHandler {
 public:
  // A stanza that passes `largest_stanza` bytes is an XML error; 0 bounds none.
  XmppStanzaParser(XmppStanzaParseHandler& handler, XmlDelivery delivery,
                   std::size_t largest_stanza = 0)
      : handler_(handler), parser_(*this, delivery, largest_stanza) {}

  // These are XmlParser's.
  bool Parse(std::string_view bytes) { return parser_.Parse(bytes); }
  void WhenDrained(std::function<void()> done) { parser_.WhenDrained(std::move(done)); }
  void Reset();

 private:
  void StartElement(XmlParseContext& context, std::string_view name,
                    std::span<const XmlRawAttr> atts) override;
  void EndElement(XmlParseContext& context, std::string_view name) override;
  void CharacterData(XmlParseContext& context, std::string_view text) override;
  void Error(XmlParseContext&, XML_Error) override { handler_.XmlError(); }
  bool Refused(XmlParseContext& context, std::string_view reason) override;

  XmppStanzaParseHandler& handler_;
  XmlBuilder builder_;
  // The start tag of the stanza being read, for a stanza that is refused.
  std::unique_ptr<XmlElement> opening_;
  int depth_ = 0;
  XmlParser parser_;
};

}  // namespace xmpp
