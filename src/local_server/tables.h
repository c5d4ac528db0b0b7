// Stands in for the card-table service: it answers every card-table request so that none waits,
// and it lets a test or a developer push what a table would, script any reply and hold replies
// back. It plays no card game, and passes nothing from one player to another.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "local_server/lobby.h"
#include "local_server/local_server.h"
#include "xmpp/xml/xml_element.h"

namespace local_server {

class Tables {
 public:
  // Tables have addresses of any node at "tables." + domain.
  explicit Tables(const std::string& domain);

  const std::string& TableDomain() const { return table_domain_; }

  // Answers `iq` and gives true when it is a card-table request or the answer to a push of ours.
  bool Handle(Client& client, const xmpp::XmlElement& iq);

  // The stanza, as text, to each player logged in whose node is `player` or whose address
  // bare-equals it (every one for an empty `player`). Its `to` becomes the player's address; a
  // missing `from` becomes the table "t1" and a missing `id` one of ours, which it gives. Nothing
  // for a malformed stanza.
  std::optional<std::string> Push(Lobby& lobby, const std::string& player,
                                  const std::string& stanza);
  // What players answered to the push of this id, as text, in the order it came.
  std::vector<std::string> AnswersTo(const std::string& push_id) const;
  // The latest card-table requests, as text, oldest first.
  const std::deque<std::string>& Requests() const { return requests_; }

  // Nothing takes the stand-in's own answer back for this namespace. False for malformed content.
  bool SetReply(const std::string& ns, std::optional<TableReply> reply);
  // While held, card-table replies wait; releasing sends them in the order they were made.
  void HoldReplies(bool hold, Lobby& lobby);

  // The address of table `node`.
  std::string AddressOf(std::string_view node) const;

 private:
  struct Held {
    AccountId to;
    xmpp::XmlElement reply;
  };

  std::string table_domain_;
  std::map<std::string, TableReply, std::less<>> scripted_;
  bool holding_ = false;
  std::deque<Held> held_;
  std::int64_t next_table_ = 1;
  std::int64_t next_push_ = 0;
  // Kept for the latest pushes only, so that a long session stays small.
  std::deque<std::pair<std::string, std::vector<std::string>>> answers_;
  std::deque<std::string> requests_;
};

}  // namespace local_server
