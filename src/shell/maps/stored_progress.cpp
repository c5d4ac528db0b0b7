/*
 * Looks up the stored rows by the signed-in user's FriendId. A missing user and a missing row both
 * become an empty result, so callers have no null pointer to test for.
 */
#include "shell/maps/stored_progress.h"

#include "records/current_user.h"
#include "shell/services/puzzle_state.h"
#include "state/ports.h"

namespace shell {

std::optional<int> StoredLevel(int world) {
  const auto user = state::SignedInUser();
  const auto row = user ? PuzzleState().GetSavedProgress(world, user->FriendId()) : nullptr;
  return row ? std::optional(row->Level) : std::nullopt;
}

records::ProgressList StoredProgress() {
  const auto user = state::SignedInUser();
  const auto rows = user ? PuzzleState().GetAllProgress(user->FriendId()) : nullptr;
  return rows ? *rows : records::ProgressList{};
}

}  // namespace shell
