/*
 * Asks for the store's version alone, apart from the request that downloads the items, and hands
 * it on as text. Each failure carries one of two fixed messages.
 */
#pragma once

#include <string>

#include "requests/card_table/table_request.h"

namespace requests {

// Asks the game service for the version of its dealer store.
class GetDealerStoreItemsHashTask
    : public TableRequest<Payload<std::string>, Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "game:iq:dealershash",
      .id_prefix = "GetDealerStoreItemsHashTask",
      .iq_type = "get",
  };
  static constexpr const char* kRefused = "Error in retrieving dealer store hash!!";
  static constexpr const char* kTimedOut = "Task timeout!!";

  explicit GetDealerStoreItemsHashTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus getDealerStoreItemsHash(const std::string& server) {
    return Build(records::Jid(server));
  }

 private:
  void ReadReply(const TableReply& reply) override {
    // The server's own error text is not used, and a result without a query counts as a refusal
    // too.
    if (!reply.result || !reply.query) return Fail(kRefused);
    // The version goes out as read, with no check for an empty one.
    Succeed(reply.query.Text("hash"));
  }
  void ReadNoReply() override { Fail(kTimedOut); }
};

}  // namespace requests
