/*
 * A win is carried into the hub's highest world, the stored user and the signed-in player, in that
 * order. Whether it opens a world is settled first, by the highest world as it stood before. The
 * changed records then go out through UpdateUserInformation.
 */
#include "puzzle/hero/progress_record.h"

#include <algorithm>

#include "hub/main_app.h"
#include "shell/canvas/main_activity.h"
#include "shell/services/puzzle_state.h"
#include "state/ports.h"

namespace puzzle {
namespace {

using records::PlayerProgressInfo;
using shell::PuzzleState;

// The user's item for `world`, which is added, with nothing solved, if there is none.
PlayerProgressInfo& ItemOf(records::CurrentUser& user, int world) {
  if (!user.Progress()) user.SetProgress(std::make_shared<records::ProgressList>());
  records::ProgressList& items = *user.Progress();
  const auto found = std::ranges::find(items, world, &PlayerProgressInfo::World);
  if (found != items.end()) return **found;
  return *items.emplace_back(std::make_shared<PlayerProgressInfo>(
      PlayerProgressInfo{user.FriendId(), world, PlayerProgressInfo::kNothingSolved}));
}

void NoteWin(records::CurrentUser& user, int world, int level, bool unlocks_next_world) {
  int& best = ItemOf(user, world).Level;
  // Winning level 3 again after level 7 leaves 7.
  best = std::max(best, level);
  if (unlocks_next_world) ItemOf(user, world + 1);
}

}  // namespace

void SavePlayCount(int world, int level) {
  const auto player = state::SignedInUser();
  if (!player) return;
  int& highest_world = hub::Hub().HighestUnlockedWorld;
  // With 10 levels in world 2, winning level 9 unlocks world 3 while the highest world is 2. Won
  // again when that is 3, it unlocks nothing, and the animation's world is set to 0.
  const bool unlocks =
      level + 1 == PuzzleState().GetPuzzlesInWorld(world) && highest_world <= world;
  highest_world = std::max(highest_world, unlocks ? world + 1 : world);
  PuzzleState().UnlockedWorldForUnlockAnimation = unlocks ? world + 1 : 0;

  const auto stored = PuzzleState().GetUserInformation(player->FriendId());
  stored->SetCurrentLevel(level);
  stored->SetCurrentWorld(world);
  NoteWin(*stored, world, level, unlocks);

  // Loaded before the win is noted, or it would replace the list that holds it. Noting a win twice
  // changes nothing, so the list may be one that `stored` shares.
  if (auto saved = PuzzleState().GetAllProgress(player->FriendId())) player->SetProgress(saved);
  NoteWin(*player, world, level, unlocks);
  // Not null here, because NoteWin has made the list if there was none.
  const records::ProgressList& progress = *player->Progress();
  const auto highest = std::ranges::find(progress, highest_world, &PlayerProgressInfo::World);
  player->SetCurrentWorld(highest_world);
  player->SetCurrentLevel(highest != progress.end() ? (*highest)->Level
                                                    : PlayerProgressInfo::kNothingSolved);

  PuzzleState().UpdateUserInformation(records::ProgressRecord(progress), *stored, true);
  shell::MainActivity::Instance().AssignCurrentUser("SavePlayCount");
}

}  // namespace puzzle
