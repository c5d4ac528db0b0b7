/*
 * Sends the id of one puzzle to be added to the favourites. An empty id is refused with
 * kNoPuzzleId before Build, so a request that does go out names a puzzle.
 */
#pragma once

#include <string>

#include "requests/request_task.h"

namespace requests {

// Marks a level as one of the player's favourites.
class AddToFavouriteTask : public ConfirmedRequest {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:addtofavourite",
      .id_prefix = "AddToFavourite",
      .default_error = kFavouriteFailed,
  };

  explicit AddToFavouriteTask(xmpp::Task& parent) : ConfirmedRequest(parent, kKind) {}

  BuildStatus AddToFavourite(const records::Jid& server, const std::string& puzzle_id) {
    if (puzzle_id.empty()) return Refuse(kNoPuzzleId);
    return Build(server, {{"puzzle_id", puzzle_id}});
  }
};

}  // namespace requests
