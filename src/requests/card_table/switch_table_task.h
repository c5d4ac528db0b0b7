/*
 * Sends a childless "get" query to a table and raises OnError on a refusal or when no reply comes.
 */
#pragma once

#include <string>

#include "requests/card_table/table_request.h"

namespace requests {

// Asks a table for another one. Only a failure is told.
class SwitchTableTask : public TableRequest<Payload<>, Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "zarbo:iq:switchtable",
      .id_prefix = "SwitchTableTask",
      .iq_type = "get",
  };

  explicit SwitchTableTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus switchTable(const records::Jid& table) { return Build(table); }

 private:
  void ReadReply(const TableReply& reply) override {
    // A result settles nothing here, so the base's End() raises OnNoOutcome with the request's id.
    if (!reply.result) Fail(reply.ErrorOr(""));
  }

  void ReadNoReply() override { Fail("Switch table task timeout"); }
};

}  // namespace requests
