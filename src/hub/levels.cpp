// Levels that players make: publishing, lists, favourites, and the upload of those made offline.
#include <algorithm>

#include "hub/main_app_impl.h"
#include "state/load_save_puzzle.h"

namespace hub {
namespace {

using records::PuzzleList;
using records::PuzzleType;

// Sends the player's level requests to the connection and passes its answers on to the hub's
// events. A list answer first refills its part of PuzzleStore, so whoever hears the event finds
// the new list there. Levels made offline take a longer path: SyncSavedCreatedPuzzles lists and
// uploads them, and HandlCreatedLevelsSyncSuccess drops the local rows of those that came back
// with a server id. Until then a level without an id counts as waiting, and goes up again at a
// later sync.
bool HasServerId(const std::shared_ptr<records::PuzzleInfo>& puzzle) {
  return !puzzle->PuzzleId.empty();
}

// The list outlives a logout, and a level must go up under the player who made it.
PuzzleList NotUploaded(const state::PuzzleStore& store, const std::string& maker) {
  // The list is a copy, so the erasing below shortens what is sent and leaves the store as it was.
  PuzzleList waiting = store.ListOf(PuzzleType::CREATED);
  std::erase_if(
      waiting, [&](const auto& puzzle) { return HasServerId(puzzle) || puzzle->Creator != maker; });
  return waiting;
}

// With nobody signed in the id is empty, and NotUploaded then matches only levels whose Creator is
// empty too.
std::string SignedInId(const MainApp& hub) {
  return hub.CurrentUser() ? hub.CurrentUser()->FriendId() : "";
}

// Null stands for a type without a list event, such as DEFAULT or EDITORSCHOICE, so the caller
// must check before raising.
base::Signal<>* ListEventOf(MainApp& hub, PuzzleType type) {
  switch (type) {
    case PuzzleType::CREATED:
      return &hub.OnGetPuzzlesCreatedSuccess;
    case PuzzleType::FAVOURITE:
      return &hub.OnGetPuzzlesFavouriteSuccess;
    case PuzzleType::BYFRIENDS:
      return &hub.OnGetPuzzlesByFriendsSuccess;
    case PuzzleType::TOPRATED:
      return &hub.OnTopRatedPuzzlesSuccess;
    case PuzzleType::COMMUNITYLEVELNEW:
      return &hub.OnNewCommunityLevesSuccess;
    default:
      return nullptr;
  }
}

}  // namespace

// Called from Impl's constructor. Answers that need work first go to a method of Impl, which
// raises the hub's event itself; the others go straight to that event.
void MainApp::Impl::ConnectLevels() {
  Route(m_jabber.OnSavePuzzleJabberSuccess, MSG_SAVE_PUZZLE_SUCCESS, hub.OnSavePuzzleSuccess);
  Route(m_jabber.OnSavePuzzleJabberError, MSG_SAVE_PUZZLE_ERROR, hub.OnSavePuzzleError);
  Route(m_jabber.OnGetPuzzleSuccess, MSG_GET_PUZZLES_SUCCESS, &Impl::HandleGetPuzzlesSuccess);
  Route(m_jabber.OnGetPuzzlesError, MSG_GET_PUZZLES_ERROR, hub.OnGetPuzzlesError);
  Route(m_jabber.OnAddToFavouriteJabberSuccess, MSG_ADD_PUZZLE_TO_FAVOURITE_SUCCESS,
        hub.OnAddPuzzleToFavouriteSuccess);
  Route(m_jabber.OnAddToFavouriteJabberError, MSG_ADD_PUZZLE_TO_FAVOURITE_ERROR,
        hub.OnAddPuzzleToFavouriteError);
  Route(m_jabber.OnRemoveFromFavouriteJabberSuccess, MSG_REMOVE_PUZZLE_FROM_FAVOURITE_SUCCESS,
        hub.OnRemovePuzzleFromFavouriteSuccess);
  Route(m_jabber.OnRemoveFromFavouriteJabberError, MSG_REMOVE_PUZZLE_FROM_FAVOURITE_ERROR,
        hub.OnRemovePuzzleFromFavouriteError);
  Route(m_jabber.OnUpdatePuzzleCountJabberSuccess, MSG_UPDATE_PUZZLE_PLAY_COUNT_SUCCESS,
        hub.OnUpdatePuzzleCountSuccess);
  Route(m_jabber.OnUpdatePuzzleCountJabberError, MSG_UPDATE_PUZZLE_PLAY_COUNT_ERROR,
        hub.OnUpdatePuzzleCountError);
  Route(m_jabber.OnUpdatePuzzleSolvedInfoJabberSuccess, MSG_UPDATE_PUZZLE_SOLVED_INFO_SUCCESS,
        hub.OnUpdatePuzzleSolvedInfoSuccess);
  Route(m_jabber.OnUpdatePuzzleSolvedInfoJabberError, MSG_UPDATE_PUZZLE_SOLVED_INFO_ERROR,
        hub.OnUpdatePuzzleSolvedInfoError);
  Route(m_jabber.OnGetMyLevelsCountSuccess, MSG_GET_MY_LEVELS_COUNT_SUCCESS,
        &Impl::HandleGetMyLevelsCountSuccess);
  Route(m_jabber.OnGetMyLevelsCountError, MSG_GET_MY_LEVELS_COUNT_ERROR,
        hub.OnGetMyLevelsCountError);
  Route(m_jabber.OnSyncCreatedLevelSuccess, MSG_SYNC_CREATED_LEVELS_SUCCESS,
        &Impl::HandlCreatedLevelsSyncSuccess);
  RouteLogged(m_jabber.OnSyncCreatedLevelError, MSG_SYNC_CREATED_LEVELS_ERROR, "SyncPuzzles",
              &hub.OnSyncCreatedLevelError);
}

void MainApp::SavePuzzle(int world, const std::string& question, const std::string& solution) {
  impl_->m_jabber.SavePuzzle({.World = world, .Puzzle = question, .Solution = solution});
}

void MainApp::GetPuzzles(const records::PuzzleQuery& query) {
  // The parsed type serves only the offline check, where an unknown name counts as DEFAULT. The
  // query goes out with its own text unchanged.
  const auto type = base::ParseEnum<PuzzleType>(query.Type).value_or(PuzzleType::DEFAULT);
  if (FailsOffline(impl_->m_jabber.OnGetPuzzlesError, type)) return;
  impl_->m_jabber.GetPuzzles(query);
}

void MainApp::Impl::HandleGetPuzzlesSuccess(const PuzzleList& puzzles) {
  // The type is read from the first level, so an empty answer names no list: nothing is stored and
  // no event is raised.
  if (puzzles.empty()) return;
  const PuzzleType type = puzzles.front()->Type;
  // Clearing first makes the answer replace the list instead of adding to it: three favourites
  // that arrive over five stored ones leave three. The first level's type stands for the whole
  // answer.
  hub.PuzzleStore.ClearStore(type);
  hub.PuzzleStore.AddPuzzleRange(puzzles, type);
  if (const auto* stored = ListEventOf(hub, type)) stored->Raise();
}

void MainApp::AddPuzzleToFavourite(const std::string& puzzle_id) {
  // The offline check gets the same event that ConnectLevels routes to
  // hub.OnAddPuzzleToFavouriteError.
  if (FailsOffline(impl_->m_jabber.OnAddToFavouriteJabberError)) return;
  impl_->m_jabber.AddPuzzleToFavourite(puzzle_id);
}

void MainApp::RemovePuzzleFromFavourite(const std::string& puzzle_id) {
  if (FailsOffline(impl_->m_jabber.OnRemoveFromFavouriteJabberError)) return;
  impl_->m_jabber.RemovePuzzleFromFavourite(puzzle_id);
}

void MainApp::UpdatePuzzlePlayCount(const std::string& puzzle_id) {
  impl_->m_jabber.UpdatePuzzlePlayCount(puzzle_id);
}

void MainApp::UpdatePuzzleSolveInfo(const std::string& puzzle_id) {
  impl_->m_jabber.UpdatePuzzleSolveInfo(puzzle_id);
}

void MainApp::GetMyLevelsCount() { impl_->m_jabber.GetMyLevelsCount(); }

void MainApp::Impl::HandleGetMyLevelsCountSuccess(const records::MyLevelsCountInfo& counts) {
  Tell(&AnalyticsPort::TrackNumbers, "My Levels",
       AnalyticsPort::Numbers{{"Levels in Created", counts.CreatedLevelsCount},
                              {"Levels in Favorite", counts.FavouriteLevelsCount},
                              {"Levels in By Friends", counts.ByFriendsLevelsCount}});
  hub.OnGetMyLevelsCountSuccess.Raise(counts);
}

// Runs at each login, when the store may still hold rows from before. Only rows whose LocalSavedId
// is not yet listed are added, but all the saved ones are sent: with 4 and 7 saved and 4 listed, 7
// is added and both go up.
void MainApp::SyncSavedCreatedPuzzles() {
  const PuzzleList saved = PuzzleState().GetSavedCreatedPuzzles().value_or(PuzzleList());
  const PuzzleList listed = NotUploaded(PuzzleStore, SignedInId(*this));
  for (const auto& puzzle : saved) {
    const auto same = [&](const auto& other) {
      return other->LocalSavedId == puzzle->LocalSavedId;
    };
    if (std::ranges::none_of(listed, same)) PuzzleStore.AddPuzzle(puzzle, PuzzleType::CREATED);
  }
  SyncPuzzles(saved);
}

void MainApp::SyncPuzzles() { SyncPuzzles(NotUploaded(PuzzleStore, SignedInId(*this))); }

// Without a connection nothing is sent and nothing is lost, since rows are removed only by the
// answer to an upload.
void MainApp::SyncPuzzles(const PuzzleList& puzzles) {
  if (!puzzles.empty() && MayGoOnline()) impl_->m_jabber.SyncCreatedPuzzles(puzzles);
}

void MainApp::Impl::HandlCreatedLevelsSyncSuccess(const PuzzleList& returned) {
  // For a level that came back without an id, the local row is still the only copy.
  PuzzleList uploaded = returned;
  // If three levels come back and one has no id, two are matched in the store and removed from the
  // saved rows, and the event names those two. The third stays saved for the next login.
  std::erase_if(uploaded, std::not_fn(HasServerId));
  hub.PuzzleStore.SyncLocalCreatedPuzzles(uploaded);
  PuzzleState().RemoveSavedCreatedPuzzles(uploaded);
  hub.OnSyncCreatedLevelSuccess.Raise(uploaded);
}

}  // namespace hub
