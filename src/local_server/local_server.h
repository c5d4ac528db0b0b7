// A small game server on loopback, so that the game is whole without one on the network: accounts,
// gems, hints, progress, community levels, goals, challenges and lives, kept in one SQLite file. It
// serves on threads of its own from construction to destruction.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/puzzle_info.h"

namespace local_server {

struct Options {
  // Holds "server.db"; made when missing.
  std::string data_dir;
  // The game service is "svc." + domain, and guests log in to "guest." + domain.
  std::string domain = "game.example";
  // Grants a guest's login an address in the plain domain, which makes a social-network player.
  // All such players are friends.
  bool social = false;
  // 0 takes a free port. To come back on the same ones, pass those of the server before.
  std::uint16_t port = 0;
  std::uint16_t http_port = 0;
  // A JSON merge patch on assets/server/starting_data.json, such as {"purse": {"gems": 3}}.
  std::string starting_data_patch;
  // state::BuiltInLevelList(). A client names one of these only by its place when it makes it a
  // favourite or a challenge, and the server must then send the board itself.
  std::vector<records::DefaultPuzzleInfo> built_in_levels;
};

// A notice from whoever runs the server. The type names are those of records::AdminMsgData.
struct AdminMessage {
  std::string message;
  std::string heading;
  std::string message_type = "DEFAULT";
  std::string url;
  std::string url_type = "NONE";
  bool block_game = false;
};

// What a card-table request gets in place of the table stand-in's own answer.
struct TableReply {
  // "result" or "error", or anything a server might send.
  std::string type = "result";
  // The reply's children as text, each declaring its namespace, such as
  // "<query xmlns='zarbo:iq:levels'/>"; empty sends a reply without children.
  std::string content;
  // The sender, as a whole address; empty for the addressee of the request.
  std::string from;
};

class LocalServer {
 public:
  // Listening when it returns. Throws when a port is taken or the data cannot be read.
  explicit LocalServer(const Options& options);
  // Closes every connection.
  ~LocalServer();

  // Both on 127.0.0.1.
  std::uint16_t port() const;
  std::uint16_t http_port() const;

  // "http://127.0.0.1:PORT".
  std::string WebAddress() const;
  // The root of "v2.2/ID/picture", and that of "tutorial", "faq", "legal" and "terms".
  std::string PictureAddress() const { return WebAddress() + '/'; }
  std::string HelpAddress() const { return WebAddress() + "/help/"; }
  // Answers "true" while the server is in maintenance.
  std::string MaintenanceAddress() const;

  // These are safe from any thread, and have taken effect when they return.

  // While in maintenance the server drops its clients and lets none log in.
  void SetMaintenance(bool in_maintenance);
  // Each of these goes to every player who is online.
  void Announce(const AdminMessage& message);
  void RequestPost(const std::string& text);
  void AskToMigrate(const std::string& question);
  void SetLives(int count);

  // The card tables are stood in for: every request to one is answered, and nothing else happens
  // at a table unless these say so.

  // "tables." + the domain; a table's address is any node there.
  std::string TableDomain() const;
  // A stanza as text, as a table sends it, to `player` (a node or an address), or to every player
  // logged in when `player` is empty. Its `to` is the player's; a missing `from` is the table
  // "t1@tables." + domain, and a missing `id` one of the server's, which this gives. Nothing when
  // the text is no element.
  std::optional<std::string> PushFromTable(const std::string& stanza,
                                           const std::string& player = {});
  // Each answer that the push of this id drew from the players, as text.
  std::vector<std::string> AnswersToPush(const std::string& push_id);
  // The card-table requests that players sent, as text, oldest first; the latest few hundred.
  std::vector<std::string> TableRequests();
  // Sets what every card-table request of the namespace gets, or with nothing, the stand-in's own
  // answer again. False, and nothing changes, when the content is malformed.
  bool SetTableReply(const std::string& ns, std::optional<TableReply> reply);
  // Card-table replies wait, so that a push can overtake them, until they are released in order.
  void HoldTableReplies();
  void ReleaseTableReplies();

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace local_server
