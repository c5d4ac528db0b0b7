#pragma once

#include "records/lives.h"
#include "requests/request_task.h"

namespace requests {

// Buys a higher maximum of lives or, with a count of 0, a refill.
class BuyLivesTask : public AcknowledgedRequest {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:buylives",
      .id_prefix = "BuyLivesTask",
      .default_error = kSaveFailed,
  };

  explicit BuyLivesTask(xmpp::Task& parent) : AcknowledgedRequest(parent, kKind) {}

  BuildStatus BuyLives(const records::Jid& server, const records::LivesInfo& offer) {
    return Build(server, {{"amount", offer.Count}, {"cost", offer.Cost}});
  }
};

}  // namespace requests
