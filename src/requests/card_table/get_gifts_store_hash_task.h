#pragma once

#include <string>

#include "requests/card_table/table_request.h"

namespace requests {

// Asks the host for the version of the gift store. A reply without a version tells nothing.
class GetGiftsStoreHashTask : public TableRequest<Payload<std::string>, Payload<>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "game:iq:giftshash",
      .id_prefix = "GetGiftsStoreHashTask",
      .iq_type = "get",
  };

  explicit GetGiftsStoreHashTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus GetGiftsStoreHash(const records::Jid& server) { return Build(server); }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) return Fail();
    if (std::string hash = reply.query.Text("giftshash"); !hash.empty()) Succeed(hash);
  }
  void ReadNoReply() override { Fail(); }
};

}  // namespace requests
