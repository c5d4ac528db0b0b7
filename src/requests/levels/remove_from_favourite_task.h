/*
 * Sends the id of one level to be removed and leaves the reading of the reply to ConfirmedRequest.
 */
#pragma once

#include <string>

#include "requests/request_task.h"

namespace requests {

// Takes a level out of the player's favourites.
class RemoveFromFavouriteTask : public ConfirmedRequest {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:removefromfavourite",
      .id_prefix = "RemoveFromFavourite",
      .default_error = kFavouriteFailed,
  };

  explicit RemoveFromFavouriteTask(xmpp::Task& parent) : ConfirmedRequest(parent, kKind) {}

  BuildStatus RemoveFromFavourite(const records::Jid& server, const std::string& puzzle_id) {
    // Checked before Build, so that no request is built that names no level.
    if (puzzle_id.empty()) return Refuse(kNoPuzzleId);
    return Build(server, {{"puzzle_id", puzzle_id}});
  }
};

}  // namespace requests
