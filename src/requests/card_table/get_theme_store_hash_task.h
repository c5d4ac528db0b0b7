/*
 * Asks the server for one string, the theme store's hash, and passes it on as the success payload.
 * getThemeStoreHash sends a query without children, and the outcome comes back through ReadReply,
 * or through ReadNoReply when no answer comes.
 */
#pragma once

#include <string>

#include "requests/card_table/table_request.h"

namespace requests {

// Asks the game service for the version of its theme store.
class GetThemeStoreHashTask : public TableRequest<Payload<std::string>, Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "game:iq:themehash",
      .id_prefix = "GetThemeStoreHashTask",
      .iq_type = "get",
  };
  static constexpr const char* kRefused = "Theme store hash error.";
  static constexpr const char* kTimedOut = "Task timeout! Try again later.";

  explicit GetThemeStoreHashTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus getThemeStoreHash(const records::Jid& server) { return Build(server); }

 private:
  void ReadReply(const TableReply& reply) override {
    // A result without a query block fails too, because there is no hash to read.
    if (!reply.result || !reply.query) return Fail(kRefused);
    Succeed(reply.query.Text("themehash"));
  }
  void ReadNoReply() override { Fail(kTimedOut); }
};

}  // namespace requests
