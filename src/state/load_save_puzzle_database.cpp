// LoadSavePuzzle: the game's records, into the database and out of it.
#include <algorithm>

#include "base/crypto.h"
#include "base/log.h"
#include "platform/data_folder_notices.h"
#include "state/database/connection.h"
#include "state/database/conversions.h"
#include "state/database/data_service.h"
#include "state/load_save_puzzle.h"
#include "state/ports.h"
#include "state/util/attempt.h"

namespace state {
namespace {

using namespace records;

constexpr char kNotSavedToast[] = "Something went wrong. Please try again later.";
constexpr char kSavedToast[] =
    "Level has been saved locally. For challenging or adding puzzle to favourite, please go "
    "online.";

// Throws when nobody is signed in, so call it inside an Attempt, as the methods below do; the work
// there then stops before the database is called.
std::string SignedInId() {
  const auto user = SignedInUser();
  if (!user) throw std::runtime_error("nobody is signed in");
  return user->FriendId();
}

// Gives one result for each item, in the same order. The element type follows from what `convert`
// returns.
template <class Item, class Convert>
auto ConvertAll(const std::vector<Item>& items, Convert convert) {
  std::vector<std::invoke_result_t<Convert, const Item&>> converted;
  for (const auto& item : items) converted.push_back(convert(item));
  return converted;
}

// The row as the game can hold it, if at all. A row of one of the worlds is read within the levels
// that the world has now, whatever level it names, so that its world stays open: one past them
// stands for the last, since the editors' choice may not have come yet or may have grown shorter.
std::optional<PlayerProgressTable> Held(const LoadSavePuzzle& game, PlayerProgressTable row) {
  if (row.World >= 0 && row.World < kWorldCount) {
    // With 50 levels in the world a stored level 52 is read as 49; once 3 editors' choice levels
    // have come, the limit is 52 and the same row is read unchanged. Only this copy of the row is
    // altered.
    row.Level = std::clamp(row.Level, PlayerProgressInfo::kNothingSolved,
                           game.GetPuzzlesInWorld(row.World) - 1);
  }
  // After the clamp a row of worlds 0 to 2 passes, so this sorts out the others: world 3 is kept
  // only with nothing solved, and world 4 or -1 is logged and left out.
  if (game.IsProgressOfTheGame(row.World, row.Level)) return row;
  base::LogWarning("Leaving out the stored progress {}_{} of {}", row.World, row.Level, row.UserId);
  return std::nullopt;
}

std::vector<PlayerProgressTable> Held(const LoadSavePuzzle& game,
                                      const std::vector<PlayerProgressTable>& rows) {
  std::vector<PlayerProgressTable> held;
  for (const auto& row : rows) {
    if (auto kept = Held(game, row)) held.push_back(std::move(*kept));
  }
  return held;
}

// The levels that `query` gives, as far as they can be read.
template <class Query>
PuzzleList ReadLevels(Query query) {
  // Declared outside the lambda, so the levels converted before a failure are still returned. The
  // rows after the failing one are not tried.
  PuzzleList levels;
  Attempt("Cannot read the stored levels", [&] {
    for (const auto& row : query()) levels.push_back(ConvertPuzzleToPuzzleInfo(row));
  });
  return levels;
}

}  // namespace

std::shared_ptr<PlayerProgressInfo> LoadSavePuzzle::GetSavedProgress(int world,
                                                                     const std::string& user_id) {
  const auto row = dataService->GetProgress(user_id, world);
  // No row and a row that Held leaves out both end as null for the caller.
  const auto held = row ? Held(*this, *row) : std::nullopt;
  return held ? ConvertPlayerProgressTableIntoPlayerProgressInfo(*held) : nullptr;
}

std::shared_ptr<ProgressList> LoadSavePuzzle::GetAllProgress(const std::string& user_id) {
  const auto rows = dataService->GetAllProgress(user_id);
  // Null stands for no stored rows. When there are rows but Held leaves them all out, the
  // conversion still runs, on an empty list.
  return rows.empty() ? nullptr : ConvertProgressSavedInDBToCurrentUserProgress(Held(*this, rows));
}

// Each save tries anew, and writes all that the last one could not. Damage has been told of where
// it was found, and a save that it stops is not told again.
void LoadSavePuzzle::SaveUserProgress(const CurrentUser& user) {
  const auto rows = ConvertCurrentUserProgressToPlayerProgressTable(user);
  if (rows.empty()) return;
  bool damaged = false;
  const bool saved = Attempt("Cannot store the progress", [&] {
    try {
      dataService->SaveUserProgress(rows, user.FriendId());
    } catch (const DamagedDatabase&) {
      // The flag carries the kind of failure out of the lambda, and the rethrow makes Attempt
      // count the save as failed. Without the flag the check below could not tell damage from
      // other failures.
      damaged = true;
      throw;
    }
  });
  if (!saved && !damaged) platform::Note(platform::DataFolderNotice::kNotKept);
}

void LoadSavePuzzle::ClearUserProgress(const std::string& user_id) {
  Attempt("Cannot clear the progress", [&] { dataService->ClearUserProgress(user_id); });
}

void LoadSavePuzzle::UpdateUserInformation(const std::string& sync_data, const CurrentUser& user,
                                           bool save_to_db) {
  // Stored before the network is looked at, so that progress made offline is kept as well.
  if (save_to_db) SaveUserProgress(user);
  auto* gate = base::Find<GatePort>();
  // Without a gate the game counts as online, and the data goes to the hub if there is one.
  if (gate && gate->IfNetworkErrorWithoutPrompt()) return;
  if (auto* hub = base::Find<HubPort>()) hub->UpdateCurrentUserInfo(sync_data);
}

void LoadSavePuzzle::SaveUserInformation(const CurrentUser& user) {
  Attempt("Cannot store the player", [&] {
    const UsersInformation row = ConvertFromCurrentUser(user);
    // The player's row is updated when there is one and added otherwise, so repeated saves go to
    // the same row.
    if (dataService->GetUserInfo(row.UserId)) {
      dataService->UpdateUserInformation(row);
    } else {
      dataService->AddUserInfo(row);
    }
    dataService->AddUserHintInfo(ConvertCurrentUserHintsToRows(user));
    // Has an Attempt of its own, so a failure in here is logged and told to the player there, and
    // does not count as a failure of this save.
    SaveUserProgress(user);
  });
}

std::shared_ptr<CurrentUser> LoadSavePuzzle::GetUserInformation(const std::string& user_id) {
  const auto signed_in = SignedInUser();
  // Without a signed-in user the answer is null even if the database holds a row, because the new
  // user is built with the signed-in one as a base.
  if (!signed_in) return nullptr;
  const auto stored = Attempt("Cannot read the stored player", [&] {
    const auto row = dataService->GetUserInfo(user_id);
    // The progress goes through Held here too, so a restored user gets no level beyond those that
    // the worlds have now.
    return row ? ConvertFromUserInfo(*signed_in, *row, dataService->GetUserHintInfo(user_id),
                                     Held(*this, dataService->GetAllProgress(user_id)))
               : nullptr;
  });
  // A missing row and a failed read both fall back to the signed-in user. That is the shared
  // object itself and not a copy, so changes made through the result reach it.
  return stored ? stored : signed_in;
}

OfflineStoreInfo& LoadSavePuzzle::GetOfflineStoreInfo() {
  auto& store = OfflineStoreInfo::Instance();
  // The instance is shared and outlives the call, so without this a second call would list each
  // offer twice. If the read fails, the list stays empty or holds the offers read so far.
  store.Hints.clear();
  Attempt("Cannot read the store's offers", [&] {
    for (const auto& row : dataService->GetOfflineStoreInfo()) {
      store.Hints.push_back(ConvertOfferToHint(row));
    }
  });
  return store;
}

void LoadSavePuzzle::SaveOfflineStoreInfo(const OfflineStoreInfo& store) {
  Attempt("Cannot keep the store's offers",
          [&] { dataService->AddOfflineStoreInfo(ConvertAll(store.Hints, ConvertHintToOffer)); });
}

void LoadSavePuzzle::SavePuzzles(const PuzzleList& puzzles, const std::string& user_id) {
  // Each entry is dereferenced, so the list must hold no null.
  const auto rows = ConvertAll(
      puzzles, [&](const auto& puzzle) { return ConvertPuzzleInfoToPuzzle(*puzzle, user_id); });
  Attempt("Cannot store the levels", [&] { dataService->SavePuzzles(rows); });
}

void LoadSavePuzzle::SavePuzzle(const PuzzleInfo& puzzle, const std::string& user_id) {
  Attempt("Cannot store the level",
          [&] { dataService->SavePuzzle(ConvertPuzzleInfoToPuzzle(puzzle, user_id)); });
}

void LoadSavePuzzle::UpdateFavouritePuzzle(const std::string& puzzle_id, const std::string& user_id,
                                           bool is_favourite) {
  Attempt("Cannot store the favourite",
          [&] { dataService->UpdateFavouritePuzzleInfo(puzzle_id, user_id, is_favourite); });
}

PuzzleList LoadSavePuzzle::GetAllPuzzles(const std::string& user_id) {
  return ReadLevels([&] { return dataService->GetAllPuzzles(user_id); });
}

PuzzleList LoadSavePuzzle::GetAllPuzzlesByType(PuzzleType type, const std::string& user_id) {
  return ReadLevels([&] { return dataService->GetPuzzlesByType(base::NameOf(type), user_id); });
}

bool LoadSavePuzzle::SaveCreatedPuzzle() {
  const bool saved = Attempt("exception in saving puzzle", [&] {
    // Either text being empty is enough to refuse the level. Throwing sends this case down the
    // same path as a database failure: it is logged, the player gets the failure toast and the
    // answer is false.
    if (CreatedPuzzleQuestion.empty() || CreatedPuzzleAnswer.empty()) {
      throw std::runtime_error(
          fmt::format("local question and answer is empty, question: {}, answer: {}",
                      CreatedPuzzleQuestion, CreatedPuzzleAnswer));
    }
    // Each save gets a new id, so two levels with the same board are stored as separate rows.
    // SignedInId is evaluated before the call, so with nobody signed in nothing is stored.
    dataService->SaveCreatedPuzzle({.TempId = base::NewGuid(),
                                    .Question = CreatedPuzzleQuestion,
                                    .Answer = CreatedPuzzleAnswer,
                                    .World = CreatedPuzzleWorld,
                                    .UserId = SignedInId()});
  });
  QueueToast(saved ? kSavedToast : kNotSavedToast);
  // Cleared only on success, so a failed save can be tried again with the same level. After a
  // success, a second call without a new level is refused by the empty check above.
  if (saved) ResetCreatedPuzzleVariables();
  return saved;
}

std::optional<PuzzleList> LoadSavePuzzle::GetSavedCreatedPuzzles() {
  return Attempt("error in getting saved created puzzles", [&] {
    // Wrapped in an optional so that a successful read with no levels gives an empty list, which
    // the caller can tell from a read that failed.
    return std::optional(ConvertAll(dataService->GetSavedCreatedPuzzles(SignedInId()),
                                    MapCreatedPuzzleTableToPuzzleInfo));
  });
}

void LoadSavePuzzle::RemoveSavedCreatedPuzzles(const PuzzleList& puzzles) {
  Attempt("exeption while removing saved created puzzles, message", [&] {
    // One Attempt covers the whole loop: a failure ends it, and the levels after that one stay
    // stored.
    for (const auto& puzzle : puzzles) dataService->RemoveSavedCreatedPuzzle(puzzle->LocalSavedId);
  });
}

void LoadSavePuzzle::AddGivenUpChallengeInfo(const CompletedChallenge& challenge) {
  Attempt("Cannot store a given-up challenge", [&] {
    dataService->AddGivenUpChallengeInfo(
        MapCompletedChallengeToGivenUpChallenge(challenge, SignedInId()));
  });
}

std::optional<std::vector<CompletedChallenge>> LoadSavePuzzle::GetAllGivenUpChallenges() {
  const auto rows = Attempt("Cannot read the given-up challenges",
                            [&] { return dataService->GetAllGivenUpChallenges(SignedInId()); });
  // No challenges and a failed read look the same to the caller: both give nothing.
  if (rows.empty()) return std::nullopt;
  return ConvertAll(rows, MapGivenUpChallengeToCompletedChallenge);
}

void LoadSavePuzzle::RemoveGivenUpChallenge(const CompletedChallenge& challenge) {
  // Only the puzzle id is filled in to name the challenge; the other fields keep their defaults,
  // and no user is given.
  dataService->RemoveGivenUpChallenge({.PuzzleId = challenge.PuzzleId});
}

void LoadSavePuzzle::RemoveAllGivenUpChallengesOfCurrentUser() {
  Attempt("Cannot clear the given-up challenges",
          [&] { dataService->RemoveAllGivenUpChallengesByUserId(SignedInId()); });
}

void LoadSavePuzzle::RemoveAllGivenUpChallenges() { dataService->RemoveAllGivenUpChallenges(); }

}  // namespace state
