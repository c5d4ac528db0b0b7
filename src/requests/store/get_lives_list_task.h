/*
 * Sends a query without fields and makes one offer of each "cost" entry in the reply: its own text
 * is the price, its "amount" the count.
 */
#pragma once

#include <vector>

#include "base/numbers.h"
#include "records/lives.h"
#include "requests/request_task.h"

namespace requests {

// Fetches the price list of lives.
class GetLivesListTask : public Request<std::vector<records::LivesInfo>> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getliveslist",
      .id_prefix = "GetLivesList",
      .default_error = kSaveFailed,
  };

  explicit GetLivesListTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetLivesList(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    std::vector<records::LivesInfo> offers;
    for (const Reader entry : query.Children("cost")) {
      offers.push_back(
          {.Cost = base::ParseInt(entry.Text()).value_or(0), .Count = entry.Int("amount")});
    }
    // A reply without entries gets here too, and counts as a success with an empty list, not as
    // the default error.
    Succeed(offers);
  }
};

}  // namespace requests
