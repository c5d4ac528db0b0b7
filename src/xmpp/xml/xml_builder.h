// Builds an element tree from parse events.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "xmpp/xml/xml_element.h"
#include "xmpp/xml/xml_parser.h"

namespace xmpp {

class XmlBuilder final : public XmlParseHandler {
 public:
  // One element with its attributes and declarations; null when a prefix is not bound.
  static std::unique_ptr<XmlElement> BuildElement(XmlParseContext& context, std::string_view name,
                                                  std::span<const XmlRawAttr> atts);

  void StartElement(XmlParseContext& context, std::string_view name,
                    std::span<const XmlRawAttr> atts) override;
  void EndElement(XmlParseContext& context, std::string_view name) override;
  void CharacterData(XmlParseContext& context, std::string_view text) override;
  void Error(XmlParseContext&, XML_Error) override { Reset(); }

  void Reset();
  // The latest outermost element, once it is whole; else null. CreateElement hands it over.
  const XmlElement* BuiltElement() const { return open_.empty() ? root_.get() : nullptr; }
  std::unique_ptr<XmlElement> CreateElement();

 private:
  std::unique_ptr<XmlElement> root_;
  std::vector<XmlElement*> open_;
};

// The element that `text` holds; nothing when it is malformed or cut short.
std::optional<XmlElement> ParseXml(std::string_view text);

}  // namespace xmpp
