/*
 * Saves, finds, marks and counts puzzles on the game server. The calls go through Send, which
 * queues a job and returns, so the outcome is known only when the success or error event named in
 * the call is raised. Arguments are moved into the job, so the worker never shares them with the
 * caller.
 */
#include "requests/levels/add_to_favourite_task.h"
#include "requests/levels/create_levels_sync_task.h"
#include "requests/levels/get_editors_choice_puzzles_task.h"
#include "requests/levels/get_puzzles_task.h"
#include "requests/levels/my_levels_count_task.h"
#include "requests/levels/remove_from_favourite_task.h"
#include "requests/levels/save_puzzle_task.h"
#include "requests/levels/update_level_play_count_task.h"
#include "requests/levels/update_level_solved_info_task.h"
#include "session/facade/send.h"

namespace session {

void VonskGameJabber::SavePuzzle(records::SavePuzzleInfo level) {
  Send(&requests::SavePuzzleTask::SavePuzzle, OnSavePuzzleJabberSuccess, OnSavePuzzleJabberError,
       std::move(level));
}

void VonskGameJabber::GetPuzzles(records::PuzzleQuery filter) {
  Send(&requests::GetPuzzlesTask::GetPuzzles, OnGetPuzzleSuccess, OnGetPuzzlesError,
       std::move(filter));
}

// Takes the same filter type as GetPuzzles but raises events of its own, so both queries can be
// under way together without their answers mixing.
void VonskGameJabber::GetEditorsPuzzles(records::PuzzleQuery filter) {
  Send(&requests::GetEditorsChoicePuzzlesTask::GetEditorsChoicePuzzles, OnGetEditorsPuzzleSuccess,
       OnGetEditorsPuzzlesError, std::move(filter));
}

// Favourites are added and removed by separate requests with separate events; neither call looks
// at whether the puzzle is already marked.
void VonskGameJabber::AddPuzzleToFavourite(std::string puzzle_id) {
  Send(&requests::AddToFavouriteTask::AddToFavourite, OnAddToFavouriteJabberSuccess,
       OnAddToFavouriteJabberError, std::move(puzzle_id));
}

void VonskGameJabber::RemovePuzzleFromFavourite(std::string puzzle_id) {
  Send(&requests::RemoveFromFavouriteTask::RemoveFromFavourite, OnRemoveFromFavouriteJabberSuccess,
       OnRemoveFromFavouriteJabberError, std::move(puzzle_id));
}

// Carries no number: the request names the puzzle and nothing more.
void VonskGameJabber::UpdatePuzzlePlayCount(std::string puzzle_id) {
  Send(&requests::UpdateLevelPlayCountTask::UpdateLevelCount, OnUpdatePuzzleCountJabberSuccess,
       OnUpdatePuzzleCountJabberError, std::move(puzzle_id));
}

void VonskGameJabber::UpdatePuzzleSolveInfo(std::string puzzle_id) {
  Send(&requests::UpdateLevelSolvedInfoTask::UpdateLevelSolved,
       OnUpdatePuzzleSolvedInfoJabberSuccess, OnUpdatePuzzleSolvedInfoJabberError,
       std::move(puzzle_id));
}

void VonskGameJabber::GetMyLevelsCount() {
  Send(&requests::MyLevelsCountTask::GetMyLevelsCount, OnGetMyLevelsCountSuccess,
       OnGetMyLevelsCountError);
}

void VonskGameJabber::SyncCreatedPuzzles(const records::PuzzleList& levels) {
  // The lists go on using these records, so the worker gets its own.
  std::vector<records::PuzzleInfo> copies;
  // Every entry is dereferenced, so none may be null. With three entries the worker gets three
  // records, in the same order; with an empty list a request still goes out, with no records.
  for (const auto& level : levels) copies.push_back(*level);
  Send(&requests::CreateLevelsSyncTask::SyncCreatedLevels, OnSyncCreatedLevelSuccess,
       OnSyncCreatedLevelError, std::move(copies));
}

}  // namespace session
