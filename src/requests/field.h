// What a request puts inside its query, as a tree that can be written in one expression:
//
//   {{"world", 2}, UnlessEmpty("puzzle_id", id), Group("puzzles", std::move(entries))}
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xmpp {
class XmlElement;
}

namespace requests {

struct Field;
using Fields = std::vector<Field>;

// An element in the request's namespace, which it declares anew.
struct Field {
  Field(const char* element_name, std::string_view value);
  Field(const char* element_name, int value);

  std::string_view name;
  std::string text;
  Fields children;
  bool omitted = false;
  bool declares_namespace = true;
};

Field Group(const char* name, Fields children);
// A field that is left out when it has no text.
Field UnlessEmpty(const char* name, std::string_view value);
// The same field, inheriting its namespace without declaring it.
Field Undeclared(Field field);

void AppendFields(xmpp::XmlElement& parent, const Fields& fields);

}  // namespace requests
