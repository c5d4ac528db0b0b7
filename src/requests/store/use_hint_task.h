/*
 * Writes the kind and number of hints spent, and reports true when a result with a query comes
 * back.
 */
#pragma once

#include "records/hints.h"
#include "requests/request_task.h"

namespace requests {

// Spends hints during play.
class UseHintTask : public ConfirmedRequest {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:usehint",
      .id_prefix = "UseHint",
      .default_error = "Error occured in using hint",
  };

  explicit UseHintTask(xmpp::Task& parent) : ConfirmedRequest(parent, kKind) {}

  BuildStatus UseHint(const records::Jid& server, const records::HintInfo& hint) {
    // FIRSTSTEP is the one kind singled out; whatever else the type holds goes out as "solve".
    const bool first_step = hint.Type == records::HintTypes::FIRSTSTEP;
    return Build(server, {{"htype", first_step ? "firststep" : "solve"}, {"count", hint.Count}});
  }
};

}  // namespace requests
