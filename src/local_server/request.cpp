/*
 * Gives the answering functions their means of reading a query and building a reply.
 */
#include "local_server/request.h"

#include "base/clock.h"
#include "base/numbers.h"

namespace local_server {

int Request::Number(std::string_view name) const {
  const auto number = base::ParseInt(Text(name));
  if (!number) throw Refusal(std::string(name) + " is not a number");
  return *number;
}

const std::string& Request::Echo(std::string_view name) const {
  Put(reply, name, Text(name));
  return Text(name);
}

xmpp::XmlElement& Put(xmpp::XmlElement& parent, std::string_view name, std::string_view text) {
  // Taking the parent's namespace keeps a whole reply in the one its request used.
  xmpp::XmlElement& child = parent.AddElement(xmpp::XmlElement({parent.Name().Namespace(), name}));
  child.AddText(text);
  return child;
}

xmpp::XmlElement& Put(xmpp::XmlElement& parent, std::string_view name, std::int64_t number) {
  return Put(parent, name, std::to_string(number));
}

// Nothing is converted here: the count is in milliseconds only while base::Now ticks in them.
std::int64_t NowMs() { return base::Now().time_since_epoch().count(); }

}  // namespace local_server
