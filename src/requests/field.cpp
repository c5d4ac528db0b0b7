/*
 * Builds the tree of fields for a query and writes it out as XML. Group, UnlessEmpty and
 * Undeclared return a changed Field by value, which lets them nest in one expression; AppendFields
 * then walks the tree, parents before children.
 */
#include "requests/field.h"

#include <utility>

#include "xmpp/xml/xml_element.h"

namespace requests {

// The name is kept as a view, so `element_name` must outlive the field, as a string literal does.
// The value is copied into `text`.
Field::Field(const char* element_name, std::string_view value) : name(element_name), text(value) {}

Field::Field(const char* element_name, int value) : Field(element_name, std::to_string(value)) {}

Field Group(const char* name, Fields children) {
  Field group(name, "");
  group.children = std::move(children);
  return group;
}

Field UnlessEmpty(const char* name, std::string_view value) {
  Field field(name, value);
  field.omitted = value.empty();
  return field;
}

Field Undeclared(Field field) {
  field.declares_namespace = false;
  return field;
}

void AppendFields(xmpp::XmlElement& parent, const Fields& fields) {
  for (const Field& field : fields) {
    // Leaving out a field leaves out its children too, as they are never visited.
    if (field.omitted) continue;
    // The namespace is taken from the parent, so by recursion the whole tree shares that of the
    // element first passed in.
    xmpp::XmlElement child({parent.Name().Namespace(), field.name}, field.declares_namespace);
    child.AddText(field.text);
    // The children must go in before the move below, which gives `child` away to its parent.
    AppendFields(child, field.children);
    parent.AddElement(std::move(child));
  }
}

}  // namespace requests
