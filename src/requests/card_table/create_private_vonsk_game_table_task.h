/*
 * Sends the settings of a wanted table to the game service and builds a fresh record from the
 * reply. The values reported on success are the ones the service sent back, not the ones
 * requested, so the two may differ.
 */
#pragma once

#include <string>

#include "records/card_table/table.h"
#include "requests/card_table/table_request.h"

namespace requests {

// Opens a private table at the game service. The new table's address is the reply's sender.
class CreatePrivateVonskGameTableTask
    : public TableRequest<Payload<records::TableData>, Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "zarbo:iq:createtable",
      .id_prefix = "CreatePrivateVonskGameTableTask",
  };

  explicit CreatePrivateVonskGameTableTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  // The record's table id and seat are not sent.
  BuildStatus CreatePrivateVonskGameTable(const records::TableData& table,
                                          const records::Jid& server, const std::string& platform,
                                          const std::string& version) {
    // An empty version is left out, while an unset boot value, money or player limit still goes
    // out as a child with empty text. The two flags travel as bare children: being there means
    // true.
    return Build(server, {Only(!version.empty(), Child("version", version)),
                          Child("bootvalue", table.bootValue_.value_or("")),
                          Child("money", table.playerMoney_.value_or("")),
                          Child("maxplayers", table.maxPlayers_.value_or("")),
                          Only(table.noLimitTable_, Child("nolimit")),
                          Only(table.fast_, Child("fast")), Child("platform", platform)});
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) {
      // The text given here stands in when the reply brings no error of its own.
      return Fail(reply.ErrorOr("Error occured while creating private table. Please try again."));
    }
    // A result without a query raises neither outcome here.
    if (!reply.query) return;
    records::TableData created;
    created.tableId_ = reply.table_id;
    created.bootValue_ = reply.query.FindText("bootvalue");
    created.playerMoney_ = reply.query.FindText("money");
    created.maxPlayers_ = reply.query.FindText("maxplayers");
    created.index_ = reply.query.Int("index");
    // Mirrors the request: the child's presence sets the flag, whatever text it holds.
    created.noLimitTable_ = bool(reply.query.Child("nolimit"));
    created.fast_ = bool(reply.query.Child("fast"));
    Succeed(created);
  }

  // Silence fails with empty text, which sets it apart from a refusal.
  void ReadNoReply() override { Fail(""); }
};

}  // namespace requests
