/*
 * Stores and fetches the game's rows through one Connection, which the constructor opens and every
 * method shares. Reads select by equality on text columns, and changes that span several rows run
 * inside a Transaction, so a failure halfway restores what was there. Some methods wrap their work
 * in Attempt, which absorbs the failure and yields an empty result; the rest let the exception
 * reach the caller. That difference matters inside a transaction, where an absorbed failure would
 * let the work go on and be committed.
 */
#include "state/database/data_service.h"

#include "platform/data_folder_notices.h"
#include "state/app_data.h"
#include "state/database/schema.h"
#include "state/util/attempt.h"

namespace state {
namespace {

// Takes the vector by value so that the row can be moved out of it instead of copied. An empty
// vector, whether nothing matched or Attempt absorbed a failure, becomes nullopt.
template <class Row>
std::optional<Row> First(std::vector<Row> rows) {
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

}  // namespace

// The Connection object is created before anything can fail, so connection_ is never null, even
// when the file cannot be opened. `opened` is also false when the file opens but its tables cannot
// be created, and the notice is given in both cases.
DataService::DataService(std::string_view database_name)
    : connection_(std::make_unique<Connection>()) {
  const std::string path = AppData::DataPath("/" + std::string(database_name));
  base::LogInfo("Final PATH: {}", path);
  const bool opened = Attempt("Cannot open " + path, [&] {
    connection_->Open(path);
    // Each row type used in this class has to be listed here, or its table may not exist when
    // first queried. The tables are made in one transaction, so a failure in one undoes them all.
    connection_->CreateTables<Puzzle, UsersInformation, UserHintInformation,
                              OfflineStoreInformation, ChallengeInformation, PlayerProgressTable,
                              CreatedPuzzlesTable, AlertInformation, GivenUpChallengeInfo>();
  });
  if (!opened) platform::Note(platform::DataFolderNotice::kNotKept);
}

// Defined here because the header only declares Connection, and unique_ptr needs the complete type
// to delete it.
DataService::~DataService() = default;

std::vector<Puzzle> DataService::GetAllPuzzles(std::string_view user_id) {
  return connection_->Select<Puzzle>({{"UserId", user_id}});
}

std::vector<Puzzle> DataService::GetPuzzlesByType(std::string_view type, std::string_view user_id) {
  return connection_->Select<Puzzle>({{"PuzzleType", type}, {"UserId", user_id}});
}

void DataService::SavePuzzle(const Puzzle& puzzle) { connection_->InsertOrReplace(puzzle); }

// One transaction for the whole list: if any puzzle fails to save, none of them is kept.
void DataService::SavePuzzles(const std::vector<Puzzle>& puzzles) {
  connection_->Transaction([&] {
    for (const auto& puzzle : puzzles) SavePuzzle(puzzle);
  });
}

// Reads the whole row, changes one field and writes it back by key, so the other columns keep
// their stored values. A puzzle that is not stored for this player is left alone, not created.
void DataService::UpdateFavouritePuzzleInfo(std::string_view puzzle_id, std::string_view user_id,
                                            bool is_favourite) {
  auto puzzle = First(connection_->Select<Puzzle>({{"PuzzleId", puzzle_id}, {"UserId", user_id}}));
  if (!puzzle) return;
  puzzle->IsFavourite = is_favourite;
  connection_->Update(*puzzle);
}

std::optional<UsersInformation> DataService::GetUserInfo(std::string_view user_id) {
  return First(connection_->Select<UsersInformation>({{"UserId", user_id}}));
}

void DataService::AddUserInfo(const UsersInformation& user) { connection_->Insert(user); }

// Merges into the stored row and does nothing for an unknown player. The incoming number wins even
// when it is lower: with 7 stored, a 5 gives 5, while a 0 or a negative number leaves 7. The user
// name stays as stored.
void DataService::UpdateUserInformation(const UsersInformation& user) {
  auto stored = GetUserInfo(user.UserId);
  if (!stored) return;
  using Row = UsersInformation;
  if (user.GemsCount > 0) stored->GemsCount = user.GemsCount;
  // The loop walks pointers to members. The braced list must deduce to a single type, so a field
  // added here needs the same type as the others.
  for (const auto counter :
       {&Row::TotalLevelPlayed, &Row::TotalLevelCleared, &Row::TotalCommunityLevelPlayed,
        &Row::TotalCommunityLevelCleared, &Row::TotalCreatedLevel, &Row::TotalLevelShared,
        &Row::TotalChallengeAccepted, &Row::CurrentWorld, &Row::CurrentLevel}) {
    if (user.*counter > 0) (*stored).*counter = user.*counter;
  }
  connection_->Update(*stored);
}

std::vector<UserHintInformation> DataService::GetUserHintInfo(std::string_view user_id) {
  return connection_->Select<UserHintInformation>({{"UserId", user_id}});
}

void DataService::AddUserHintInfo(const UserHintInformation& hint) {
  connection_->InsertOrReplace(hint);
}

void DataService::AddUserHintInfo(const std::vector<UserHintInformation>& hints) {
  // front() below is undefined on an empty list. Returning here also means that an empty list
  // keeps the stored hints.
  if (hints.empty()) return;
  connection_->Transaction([&] {
    // Only the first hint's player is cleared, so all hints in the list should belong to that
    // player. The delete must come before the inserts, and the transaction brings the old rows
    // back if an insert fails.
    connection_->Delete<UserHintInformation>({{"UserId", hints.front().UserId}});
    for (const auto& hint : hints) connection_->Insert(hint);
  });
}

std::vector<OfflineStoreInformation> DataService::GetOfflineStoreInfo() {
  return connection_->Select<OfflineStoreInformation>();
}

void DataService::AddOfflineStoreInfo(const OfflineStoreInformation& offer) {
  connection_->Insert(offer);
}

// The delete has no condition, so an empty list empties the store, unlike the list form of
// AddUserHintInfo. Should an insert fail, for instance on a duplicate key, the earlier offers
// remain.
void DataService::AddOfflineStoreInfo(const std::vector<OfflineStoreInformation>& offers) {
  connection_->Transaction([&] {
    connection_->Delete<OfflineStoreInformation>();
    for (const auto& offer : offers) AddOfflineStoreInfo(offer);
  });
}

std::vector<PlayerProgressTable> DataService::GetAllProgress(std::string_view user_id) {
  return Attempt("Cannot read the progress", [&] {
    return connection_->Select<PlayerProgressTable>({{"UserId", user_id}});
  });
}

std::optional<PlayerProgressTable> DataService::GetProgress(std::string_view user_id, int world) {
  return Attempt("Cannot read the progress", [&] { return FindProgress(user_id, world); });
}

// With level 5 stored for a world, an incoming 7 raises it to 7 and an incoming 4 changes nothing.
// Entries are handled in turn and see the rows written before them, so a new world listed twice
// under one id, with levels 1 and 4, is inserted at 1 and then raised to 4.
void DataService::SaveUserProgress(const std::vector<PlayerProgressTable>& progress,
                                   std::string_view user_id) {
  connection_->Transaction([&] {
    for (const auto& reached : progress) {
      // FindProgress and not GetProgress: the latter absorbs a failed read and answers nullopt,
      // which would be taken here for a missing row and lead to a second one.
      auto stored = FindProgress(user_id, reached.World);
      // A new row goes under the id that it carries, and that player must not get two either.
      if (!stored) stored = FindProgress(reached.UserId, reached.World);
      if (!stored) {
        connection_->Insert(reached);
      } else if (stored->Level < reached.Level) {
        // The row that was found is written back, not `reached`, because Update goes by key and
        // must hit the stored row.
        stored->Level = reached.Level;
        connection_->Update(*stored);
      }
    }
  });
}

void DataService::ClearUserProgress(std::string_view user_id) {
  base::LogInfo("Clear called");
  connection_->Delete<PlayerProgressTable>({{"UserId", user_id}});
}

// Where compares text only, so the world is matched here after fetching all of the player's rows.
// Failures pass through, as SaveUserProgress needs; GetProgress adds the logging.
std::optional<PlayerProgressTable> DataService::FindProgress(std::string_view user_id, int world) {
  for (auto& row : connection_->Select<PlayerProgressTable>({{"UserId", user_id}})) {
    if (row.World == world) return std::move(row);
  }
  return std::nullopt;
}

std::vector<CreatedPuzzlesTable> DataService::GetSavedCreatedPuzzles(std::string_view user_id) {
  return connection_->Select<CreatedPuzzlesTable>({{"UserId", user_id}});
}

void DataService::SaveCreatedPuzzle(const CreatedPuzzlesTable& puzzle) {
  connection_->InsertOrReplace(puzzle);
}

void DataService::RemoveSavedCreatedPuzzle(std::string_view temp_id) {
  connection_->Delete<CreatedPuzzlesTable>({{"TempId", temp_id}});
}

// Not limited to one player: the created puzzles of every user id go.
void DataService::RemoveAllSavedCreatedPuzzle() { connection_->Delete<CreatedPuzzlesTable>(); }

void DataService::AddChallengeInfo(const ChallengeInformation& challenge) {
  Attempt("Cannot store a challenge", [&] { connection_->InsertOrReplace(challenge); });
}

std::vector<ChallengeInformation> DataService::GetChallengeInfo(std::string_view challenger_id,
                                                                std::string_view puzzle_id) {
  return connection_->Select<ChallengeInformation>(
      {{"ChallengerId", challenger_id}, {"PuzzleId", puzzle_id}});
}

void DataService::RemoveChallengeInfo(std::string_view challenger_id, std::string_view puzzle_id) {
  if (const auto challenge = First(GetChallengeInfo(challenger_id, puzzle_id))) {
    connection_->Delete<ChallengeInformation>({{"UserId", challenge->UserId}});
  }
}

void DataService::AddAlertInfo(const AlertInformation& alert) {
  if (alert.AlertId.empty()) return;
  Attempt("Cannot store an alert", [&] { connection_->InsertOrReplace(alert); });
}

// First sits outside Attempt, so a failed read arrives as an empty vector. The caller cannot tell
// it from an alert that was never stored.
std::optional<AlertInformation> DataService::GetAlertInfo(std::string_view alert_id) {
  return First(Attempt("Cannot read an alert", [&] {
    return connection_->Select<AlertInformation>({{"AlertId", alert_id}});
  }));
}

void DataService::RemoveAlertInfo(std::string_view alert_id) {
  Attempt("Cannot remove an alert", [&] {
    connection_->Delete<AlertInformation>({{"AlertId", alert_id}});
  });
}

void DataService::ClearAllAlertInfo() {
  Attempt("Cannot clear the alerts", [&] { connection_->Delete<AlertInformation>(); });
}

void DataService::AddGivenUpChallengeInfo(const GivenUpChallengeInfo& challenge) {
  if (challenge.PuzzleId.empty() || challenge.ChallengerId.empty()) return;
  Attempt("Cannot store a given-up challenge", [&] { connection_->InsertOrReplace(challenge); });
}

std::vector<GivenUpChallengeInfo> DataService::GetAllGivenUpChallenges(std::string_view user_id) {
  return Attempt("Cannot read the given-up challenges", [&] {
    return connection_->Select<GivenUpChallengeInfo>({{"UserId", user_id}});
  });
}

void DataService::RemoveGivenUpChallenge(const GivenUpChallengeInfo& challenge) {
  Attempt("Cannot remove a given-up challenge", [&] {
    connection_->Delete<GivenUpChallengeInfo>({{"PuzzleId", challenge.PuzzleId}});
  });
}

// Clears the rows of all players; RemoveAllGivenUpChallengesByUserId is the one limited to a
// single player.
void DataService::RemoveAllGivenUpChallenges() {
  Attempt("Cannot clear the given-up challenges",
          [&] { connection_->Delete<GivenUpChallengeInfo>(); });
}

void DataService::RemoveAllGivenUpChallengesByUserId(std::string_view user_id) {
  Attempt("Cannot clear a player's given-up challenges", [&] {
    connection_->Delete<GivenUpChallengeInfo>({{"UserId", user_id}});
  });
}

}  // namespace state
