#pragma once

#include <string>

#include "records/hints.h"
#include "requests/request_task.h"

namespace requests {

// Buys a pack of hints. The new balance and stock come in a money push.
class BuyHintsTask : public AcknowledgedRequest {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:buyhints",
      .id_prefix = "BuyHintTask",
      .default_error = kSaveFailed,
  };

  explicit BuyHintsTask(xmpp::Task& parent) : AcknowledgedRequest(parent, kKind) {}

  BuildStatus BuyHints(const records::Jid& server, const records::HintInfo& offer) {
    const std::string_view name = base::NameOf(offer.Type);
    const Field kind =
        name.empty() ? Field("htype", static_cast<int>(offer.Type)) : Field("htype", name);
    return Build(server, {kind, {"amount", offer.Count}, {"cost", offer.Cost}});
  }
};

}  // namespace requests
