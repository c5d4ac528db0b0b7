// One request, as the function that answers it sees it. That function runs inside a transaction: it
// reads `query`, fills `reply`, and throws a Refusal to change and push nothing.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "local_server/features/accounts.h"
#include "local_server/game.h"
#include "xmpp/xml/xml_element.h"

namespace local_server {

// Its text goes to the client as the error.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Request {
  const std::string& Text(std::string_view name) const { return query.ChildText(name); }
  // Refuses unless the child is a whole number.
  int Number(std::string_view name) const;
  // Copies the child into the reply, where it stays even after a refusal, and gives its text.
  const std::string& Echo(std::string_view name) const;

  Game& game;
  Database& db;
  // As it was when the request arrived.
  const Account& player;
  const xmpp::XmlElement& query;
  xmpp::XmlElement& reply;
};

struct Route {
  std::string_view ns;
  void (*answer)(const Request&);
};

using Routes = std::span<const Route>;

// Appends a child in the parent's namespace, and gives it.
xmpp::XmlElement& Put(xmpp::XmlElement& parent, std::string_view name, std::string_view text = {});
xmpp::XmlElement& Put(xmpp::XmlElement& parent, std::string_view name, std::int64_t number);

// The wall clock, in the milliseconds that the database keeps.
std::int64_t NowMs();

}  // namespace local_server
