#include "xmpp/xml/xmpp_stanza_parser.h"

namespace xmpp {

void XmppStanzaParser::Reset() {
  parser_.Reset();
  builder_.Reset();
  opening_.reset();
  depth_ = 0;
}

void XmppStanzaParser::StartElement(XmlParseContext& context, std::string_view name,
                                    std::span<const XmlRawAttr> atts) {
  if (depth_ == 1 && context.ResolveQName(name, /*is_attr=*/false) == QN_STREAM_STREAM) {
    // Taken for a stanza, a second header would swallow everything after it.
    context.RaiseError(XML_Error::XML_ERROR_SYNTAX);
  } else if (depth_++ > 0) {
    if (depth_ == 2) opening_ = XmlBuilder::BuildElement(context, name, atts);
    // A stanza refused for its size is still known by its first child, such as its query.
    if (depth_ == 3 && opening_ && !opening_->FirstElement()) {
      opening_->AddElement(XmlBuilder::BuildElement(context, name, atts));
    }
    builder_.StartElement(context, name, atts);
  } else if (const auto header = XmlBuilder::BuildElement(context, name, atts)) {
    handler_.StartStream(*header);
  } else {
    context.RaiseError(XML_Error::XML_ERROR_SYNTAX);
  }
}

void XmppStanzaParser::EndElement(XmlParseContext& context, std::string_view name) {
  if (--depth_ == 0) return handler_.EndStream();
  builder_.EndElement(context, name);
  if (depth_ == 1) handler_.Stanza(*builder_.CreateElement());
}

bool XmppStanzaParser::Refused(XmlParseContext& /*context*/, std::string_view reason) {
  if (depth_ < 2 || !opening_ || !handler_.Refused(*opening_, reason)) return false;
  builder_.Reset();
  opening_.reset();
  depth_ = 1;
  return true;
}

void XmppStanzaParser::CharacterData(XmlParseContext& context, std::string_view text) {
  builder_.CharacterData(context, text);
}

}  // namespace xmpp
