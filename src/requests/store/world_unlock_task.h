/*
 * Writes the world's number as the request's one field and reports true for a result with a query;
 * a result without one ends in the default error.
 */
#pragma once

#include "requests/request_task.h"

namespace requests {

// Opens a world for gems.
class WorldUnlockTask : public ConfirmedRequest {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:unlockworld",
      .id_prefix = "UnlockWorld",
      .default_error = "Error occured in unlocking the world",
  };

  explicit WorldUnlockTask(xmpp::Task& parent) : ConfirmedRequest(parent, kKind) {}

  BuildStatus UnlockWorld(const records::Jid& server, int world) {
    return Build(server, {{"unlocked_world", world}});
  }
};

}  // namespace requests
