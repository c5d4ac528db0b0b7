// Writes elements as XML text, adding the namespace declarations that they lack.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "xmpp/xml/xml_element.h"

namespace xmpp::XmlPrinter {

// Appends to `out`. `xmlns` is what the surrounding document has already declared.
void PrintXml(std::string& out, const XmlElement& element,
              std::span<const XmlnsBinding> xmlns = {});

// Appends ` name="value"`.
void PrintAttr(std::string& out, std::string_view name, std::string_view value);

}  // namespace xmpp::XmlPrinter
