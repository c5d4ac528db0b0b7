/*
 * Sends a query without fields and makes one offer of each "cost" entry in the reply, whose own
 * text is the price.
 */
#pragma once

#include <vector>

#include "base/numbers.h"
#include "records/hints.h"
#include "requests/request_task.h"

namespace requests {

// Fetches the price list of hints.
class GetHintsListTask : public Request<std::vector<records::HintInfo>> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:gethintlist",
      .id_prefix = "GetHintsList",
      .default_error = kSaveFailed,
  };

  explicit GetHintsListTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetHintsList(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    std::vector<records::HintInfo> offers;
    for (const Reader entry : query.Children("cost")) {
      // A price that does not parse becomes 0, and the offer is still listed.
      records::HintInfo offer{.Cost = base::ParseInt(entry.Text()).value_or(0),
                              .Count = entry.Int("amount")};
      // Without an htype the offer keeps the Type that a new HintInfo has; ALLSTEPS is just the
      // fallback for one that is present.
      if (entry.Child("htype")) offer.Type = entry.Enum("htype", records::HintTypes::ALLSTEPS);
      offers.push_back(offer);
    }
    Succeed(offers);
  }
};

}  // namespace requests
