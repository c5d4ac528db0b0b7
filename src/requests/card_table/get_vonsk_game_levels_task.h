/*
 * Asks the server for its stake levels and lists them as records, in the order they arrive. The
 * values stay text as received, so a caller must convert them before calculating with them or
 * comparing them as numbers.
 */
#pragma once

#include <string>
#include <vector>

#include "records/card_table/lobby.h"
#include "requests/card_table/table_request.h"

namespace requests {

// Fetches the stake levels that private tables may have.
class GetVonskGameLevelsTask
    : public TableRequest<Payload<std::vector<records::VonskGameLevelStruct>>,
                          Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "zarbo:iq:levels",
      .id_prefix = "GetVonskGameLevelsTask",
      .iq_type = "get",
  };

  explicit GetVonskGameLevelsTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus GetVonskGameLevels(const records::Jid& server) { return Build(server); }

 private:
  // An entry's stake is its `level`. A child it lacks leaves that field unset.
  void ReadReply(const TableReply& reply) override {
    // The server's own error comes first; this text stands in when it gives none.
    if (!reply.result) return Fail(reply.ErrorOr("Can't retrive game levels from server."));
    if (!reply.query) return;
    std::vector<records::VonskGameLevelStruct> levels;
    // The element is called levels, yet each one describes a single level. A query with no such
    // element still succeeds, with an empty list.
    for (const Reader entry : reply.query.Children("levels")) {
      levels.push_back({.m_bootVal = entry.FindText("level"),
                        .m_numBlinds = entry.FindText("maxblinds"),
                        .m_maxBet = entry.FindText("maxbet"),
                        .m_potlimit = entry.FindText("potlimit"),
                        .usercanjoin = entry.FindText("usercanjoin")});
    }
    Succeed(levels);
  }

  void ReadNoReply() override { Fail(""); }
};

}  // namespace requests
