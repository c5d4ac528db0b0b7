/*
 * Grows a tree from start, text and end events, with open_ as the path from the outermost element
 * to the innermost open one. root_ owns the tree and open_ only points into it, so Reset clears
 * both. The tree can be taken once open_ is empty again.
 */
#include "xmpp/xml/xml_builder.h"

namespace xmpp {

std::unique_ptr<XmlElement> XmlBuilder::BuildElement(XmlParseContext& context,
                                                     std::string_view name,
                                                     std::span<const XmlRawAttr> atts) {
  const QName element_name = context.ResolveQName(name, /*is_attr=*/false);
  if (element_name == QN_EMPTY) return nullptr;
  auto element = std::make_unique<XmlElement>(element_name);
  for (const XmlRawAttr& attr : atts) {
    const QName attr_name = context.ResolveQName(attr.name, /*is_attr=*/true);
    if (attr_name == QN_EMPTY) return nullptr;
    element->AddAttr(attr_name, attr.value);
  }
  return element;
}

void XmlBuilder::StartElement(XmlParseContext& context, std::string_view name,
                              std::span<const XmlRawAttr> atts) {
  std::unique_ptr<XmlElement> element = BuildElement(context, name, atts);
  // Nothing has been linked into the tree yet. An XmlParser answers this by calling Error, which
  // empties the builder.
  if (!element) return context.RaiseError(XML_Error::XML_ERROR_SYNTAX);
  XmlElement* const opened = element.get();
  if (open_.empty()) {
    // Replaces an earlier outermost element that was not taken.
    root_ = std::move(element);
  } else {
    open_.back()->AddElement(std::move(element));
  }
  open_.push_back(opened);
}

void XmlBuilder::EndElement(XmlParseContext&, std::string_view) { open_.pop_back(); }

void XmlBuilder::CharacterData(XmlParseContext&, std::string_view text) {
  // Text outside the outermost element is dropped.
  if (!open_.empty()) open_.back()->AddText(text);
}

void XmlBuilder::Reset() {
  open_.clear();
  root_.reset();
}

std::unique_ptr<XmlElement> XmlBuilder::CreateElement() {
  return open_.empty() ? std::move(root_) : nullptr;
}

std::optional<XmlElement> ParseXml(std::string_view text) {
  XmlBuilder builder;
  XmlParser(builder, XmlDelivery::kInline).Parse(text);
  // Null after malformed text, because Error has reset the builder, and after text cut short,
  // because open_ is not empty.
  const std::unique_ptr<XmlElement> element = builder.CreateElement();
  return element ? std::optional(std::move(*element)) : std::nullopt;
}

}  // namespace xmpp
