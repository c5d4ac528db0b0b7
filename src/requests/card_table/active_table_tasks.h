/*
 * Two requests deal with a seat the player may still hold: one asks the game service which table
 * it is at, the other sends a table the player's yes or no. The second keeps the table and the
 * answer as members, so that success, refusal and silence can all report them.
 */
#pragma once

#include <optional>
#include <string>

#include "records/jid.h"
#include "requests/card_table/table_request.h"

namespace requests {

// Asks the game service at which table the player still sits, after a drop; none when none.
class ActiveTableGetTask
    : public TableRequest<Payload<std::optional<records::Jid>>, Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "game:iq:activetable",
      .id_prefix = "ActiveTableGetTask",
      .iq_type = "get",
  };

  explicit ActiveTableGetTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus GetActiveTables(const records::Jid& server) {
    if (!server.IsValid()) return Refuse(xmpp::XMPP_RETURN_BADSTATE);
    return Build(server);
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) return Fail(reply.ErrorOr(""));
    // A result without a query raises neither outcome here, whereas a missing reply ends in a
    // failure with empty text.
    if (!reply.query) return;
    const std::string table = reply.query.Text("table");
    // An empty address means the player sits nowhere, which is a success carrying nullopt and not
    // a failure.
    Succeed(table.empty() ? std::nullopt : std::optional(records::Jid(table)));
  }

  void ReadNoReply() override { Fail(""); }
};

// Tells a table whether the player comes back to the seat or gives it up.
class RejoinActiveTableTask
    : public TableRequest<Payload<records::Jid, bool>, Payload<records::Jid, bool, std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "game:iq:joinactivetable",
      .id_prefix = "RejoinActiveTableTask",
      .iq_type = "get",
  };
  static constexpr std::string_view STR_YES = "yes";
  static constexpr std::string_view STR_NO = "no";

  explicit RejoinActiveTableTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus RejoinActiveTables(const records::Jid& table_id, bool join,
                                 const std::string& platform) {
    // This check comes before the fields are set, so a call on a task already started cannot
    // change the table and choice that the pending request will report.
    if (!table_id.IsValid() || GetState() != STATE_INIT) return xmpp::XMPP_RETURN_BADSTATE;
    table_id_ = table_id;
    rejoin_ = join;
    return Build(table_id, {Child("platform", platform), Child("choice", join ? STR_YES : STR_NO)});
  }

 private:
  void ReadReply(const TableReply& reply) override {
    // The result alone is enough; no query is needed, because both values come from the request.
    if (reply.result) return Succeed(table_id_, rejoin_);
    Fail(table_id_, rejoin_, reply.ErrorOr(""));
  }

  void ReadNoReply() override { Fail(table_id_, rejoin_, ""); }

  records::Jid table_id_;
  bool rejoin_ = false;
};

}  // namespace requests
