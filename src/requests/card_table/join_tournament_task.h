/*
 * Asks the server for a seat at a tournament table and reports the table and level found in the
 * reply. The task stores nothing of the request, so the level comes back as text although it was
 * given as a number.
 */
#pragma once

#include <string>

#include "requests/card_table/table_request.h"

namespace requests {

// Sits the player at a tournament table of a level. Succeeds with the table and its level.
class JoinTournamentTask
    : public TableRequest<Payload<std::string, std::string>, Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "zarbo:iq:jointournament",
      .id_prefix = "JoinTournamentTask",
  };

  explicit JoinTournamentTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus JoinTournamentTable(const records::Jid& server, int level,
                                  const std::string& version) {
    // Both children are optional: level 3 sends "3", while 0 or a negative level sends no level
    // child.
    return Build(server, {Only(!version.empty(), Child("version", version)),
                          Only(level > 0, DeclaredChild("level", std::to_string(level)))});
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) return Fail(reply.ErrorOr("Tournament Error! Please try after some time."));
    if (reply.query) Succeed(reply.table_id, reply.query.Text("level"));
  }
};

}  // namespace requests
