/*
 * Turns an element tree into text by recursion, with an XmlnsStack that follows the nesting.
 * PrintElement opens a frame, Declare fills it, names are formatted against it, and it is popped
 * after the children. A namespace that no prefix serves gets one on the spot, declared in the same
 * start tag. Names must be formatted after Declare, because only then is there a prefix to find
 * for each.
 */
#include "xmpp/xml/xml_printer.h"

#include "base/xml_text.h"
#include "xmpp/xml/xmlns_stack.h"

namespace xmpp::XmlPrinter {
namespace {

void AppendEscaped(std::string& out, std::string_view text, bool in_quotes) {
  for (const char c : base::FitForXml(text)) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      // Needed for "]]>", which may not stand in character data.
      out += "&gt;";
    } else if (c == '"' && in_quotes) {
      out += "&quot;";
    } else {
      out += c;
    }
  }
}

// Brings the element's own declarations into scope, and gives the text of those still needed.
std::string Declare(const XmlElement& element, XmlnsStack& scopes) {
  // These go in before any name is looked at, so that a prefix the element declares itself is used
  // instead of a new one.
  for (const XmlAttr* attr = element.FirstAttr(); attr; attr = attr->NextAttr()) {
    if (attr->Name() == QN_XMLNS) {
      scopes.AddXmlns("", attr->Value());
    } else if (attr->Name().Namespace() == NS_XMLNS) {
      scopes.AddXmlns(attr->Name().LocalPart(), attr->Value());
    }
  }

  std::string needed;
  const auto need = [&](QName name, bool is_attr) {
    // This binds as it goes, so two attributes in one undeclared namespace yield a single
    // declaration.
    if (const auto prefix = scopes.AddNewPrefix(name.Namespace(), is_attr)) {
      PrintAttr(needed, prefix->empty() ? "xmlns" : "xmlns:" + *prefix, name.Namespace());
    }
  };
  need(element.Name(), /*is_attr=*/false);
  for (const XmlAttr* attr = element.FirstAttr(); attr; attr = attr->NextAttr()) {
    need(attr->Name(), /*is_attr=*/true);
  }
  return needed;
}

void PrintElement(std::string& out, const XmlElement& element, XmlnsStack& scopes) {
  scopes.PushFrame();
  const std::string declarations = Declare(element, scopes);
  const std::string name = scopes.FormatQName(element.Name(), /*is_attr=*/false);

  out.append("<").append(name);
  for (const XmlAttr* attr = element.FirstAttr(); attr; attr = attr->NextAttr()) {
    PrintAttr(out, scopes.FormatQName(attr->Name(), /*is_attr=*/true), attr->Value());
  }
  out += declarations;

  if (element.FirstChild()) {
    out += '>';
    for (const XmlChild* child = element.FirstChild(); child; child = child->NextChild()) {
      if (const XmlText* text = child->AsText()) {
        AppendEscaped(out, text->Text, /*in_quotes=*/false);
      } else {
        PrintElement(out, *child->AsElement(), scopes);
      }
    }
    out.append("</").append(name).append(">");
  } else {
    out += "/>";
  }
  scopes.PopFrame();
}

}  // namespace

void PrintXml(std::string& out, const XmlElement& element, std::span<const XmlnsBinding> xmlns) {
  XmlnsStack scopes;
  // These lie below the root's frame and are not printed: with "" bound to the root's namespace,
  // no xmlns is added to it.
  for (const XmlnsBinding& binding : xmlns) scopes.AddXmlns(binding.prefix, binding.ns);
  PrintElement(out, element, scopes);
}

void PrintAttr(std::string& out, std::string_view name, std::string_view value) {
  out.append(" ").append(name).append("=\"");
  AppendEscaped(out, value, /*in_quotes=*/true);
  out += '"';
}

}  // namespace xmpp::XmlPrinter
